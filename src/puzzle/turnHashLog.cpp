/*
 * Folds the state of a puzzle attempt into one 64-bit number and logs it per finished turn. Start
 * registers Watch as a frame hook; Watch compares the manager's turnEndCount with the number
 * already logged and adds a line for each turn in between. The log is one static object, shared by
 * all callers. The order in which WorldHash feeds its values is part of the result, so changing it
 * makes new hashes differ from earlier logs.
 */
#include "puzzle/turnHashLog.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "blocks/gimmick/blockBase.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "stage/blockManager.h"

namespace {

using PM = puzzleManager;

// FNV-1a over 64 bits: each byte is xored in before the multiplication, so the order of the values
// counts.
class Fnv {
 public:
  // Takes the bytes by shifting, lowest first, so the result does not depend on the machine's byte
  // order.
  void Add(int64_t v) {
    for (int i = 0; i < 8; ++i) {
      h_ ^= static_cast<uint64_t>(v >> (8 * i)) & 0xff;
      h_ *= 1099511628211ULL;
    }
  }
  // Positions to a thousandth of a cell, so float noise below that is ignored.
  void Add(const eng::Vec3& p) {
    for (int i = 0; i < 3; ++i) Add(static_cast<int64_t>(std::llround(p[i] * 1000.0f)));
  }
  // The length goes first, so "ab" then "c" hashes differently from "a" then "bc".
  void Add(const std::string& s) {
    Add(static_cast<int64_t>(s.size()));
    for (char c : s) Add(static_cast<int64_t>(c));
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ULL;
};

struct Log {
  std::vector<std::string> lines;
  std::function<void(const std::string&)> sink;
  const puzzleManager* manager = nullptr;
  int seen = 0;
  bool started = false;
};

Log& TheLog() {
  static Log log;
  return log;
}

void Watch() {
  // A hint's search plays turns that are no one's: it puts the count back after.
  if (eng::Engine::InNestedStep()) return;
  Log& log = TheLog();
  const auto* pm = eng::Scene::FindComponentOn<puzzleManager>("puzzleManager");
  if (!pm) return;
  // Another puzzle scene counts its turns from 1 again.
  if (pm != log.manager || pm->turnEndCount < log.seen) {
    log.manager = pm;
    log.seen = 0;
  }
  // Turns that end within the same frame each get a line, but with the same hash, since the world
  // is read only now.
  while (log.seen < pm->turnEndCount) {
    ++log.seen;
    const std::string line =
        "turn " + std::to_string(log.seen) + " " + turnHashLog::Text(turnHashLog::WorldHash(*pm));
    log.lines.push_back(line);
    if (log.sink) log.sink(line);
  }
}

}  // namespace

uint64_t turnHashLog::WorldHash(const puzzleManager& manager) {
  Fnv h;
  h.Add(manager.step);
  h.Add(static_cast<int64_t>(manager.playCondition));
  h.Add(manager.waterLevel);
  h.Add(manager.isOpen_KeyLock ? 1 : 0);
  for (int c = 0; c < 7; ++c) {
    h.Add(manager.Get_IsOnSwitchGimmick(static_cast<PM::colorType>(c)) ? 1 : 0);
  }
  h.Add(manager.playCode);
  if (const puzzleCharaManager* charas = manager.puzzleCharaManager) {
    for (const puzzleCharaBase* chara : charas->useChara) {
      if (!chara) continue;
      h.Add(chara->object()->position());
      h.Add(chara->moveToPos);
      h.Add(chara->onBlockName);
      // One bit per flag keeps the combinations apart: a bubble holding the key gives 1 + 2 = 3.
      h.Add((chara->isBubble ? 1 : 0) | (chara->haveItem_key ? 2 : 0) | (chara->isWater ? 4 : 0) |
            (chara->isDead ? 8 : 0));
    }
  }
  if (manager.blockManager) {
    for (const blockBase* block : manager.blockManager->stageBlockBase) {
      // Destroyed blocks are skipped, while inactive ones still count, with a 0 for their state.
      if (!block || !eng::IsAlive(block->object())) continue;
      h.Add(block->blockName);
      h.Add(block->object()->position());
      h.Add(block->object()->activeInHierarchy() ? 1 : 0);
    }
  }
  return h.value();
}

std::string turnHashLog::Text(uint64_t hash) {
  // Sixteen digits and the terminating zero.
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

void turnHashLog::Start(std::function<void(const std::string& line)> sink) {
  Log& log = TheLog();
  log.sink = std::move(sink);
  // A later call only replaces the sink. A second hook would run Watch twice a frame.
  if (log.started) return;
  log.started = true;
  eng::Engine::AddFrameHook(&Watch);
}

const std::vector<std::string>& turnHashLog::lines() {
  return TheLog().lines;
}
