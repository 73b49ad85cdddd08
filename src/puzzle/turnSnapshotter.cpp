/*
 * Capture and restore share one walk over the puzzle's managers and blocks, and the turnStateIo
 * handed to that walk decides whether state is written out or put back. Object references go
 * through a list of known objects that is rebuilt for each operation. A capture fills a local
 * snapshot and seals it with a checksum before handing it over. A guarded restore checks checksum,
 * stage and layout, takes a backup, then writes, and walks the backup back in if the data does not
 * fit.
 */
#include "puzzle/turnSnapshotter.h"

#include <vector>

#include "blocks/gimmick/blockBase.h"
#include "core/coreManager.h"
#include "engine/core/object.h"
#include "events/puzzleEventManager.h"
#include "puzzle/clearManager.h"
#include "puzzle/eventTurn.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "stage/blockManager.h"
#include "stage/stageCreateManager.h"
#include "ui/puzzle/actionButtonManager.h"

namespace {

// What references in a snapshot point at: the characters, then the blocks.
std::vector<eng::Object*> KnownObjects(puzzleManager& m) {
  // The order is part of the snapshot's meaning, since references are stored as indexes: with 2
  // characters, the first block stands at position 2. Capture and restore must see both lists in
  // the same order.
  std::vector<eng::Object*> known;
  if (m.puzzleCharaManager) {
    for (puzzleCharaBase* c : m.puzzleCharaManager->useChara) known.push_back(c->object());
  }
  if (m.blockManager) {
    for (blockBase* b : m.blockManager->stageBlockBase) known.push_back(b->object());
  }
  return known;
}

bool Walk(puzzleManager& m, turnStateIo& io) {
  // Settled before the characters are walked, because it decides whether their facing belongs to
  // the rule state or to the looks. One block that reads facing is enough to make it rule state.
  bool facing = false;
  if (m.blockManager) {
    for (const blockBase* b : m.blockManager->stageBlockBase)
      facing = facing || b->ReadsCharaFacing();
  }
  io.SetFacingIsRule(facing);
  m.TurnState(io);
  if (m.puzzleCharaManager) m.puzzleCharaManager->TurnState(io);
  // When loading, the Rule call replaces this live count with the stored one, so the test below
  // compares the two. A stored 40 against 38 live blocks fails here, before any block reads words
  // meant for another.
  int blocks = m.blockManager ? static_cast<int>(m.blockManager->stageBlockBase.size()) : 0;
  io.Rule(blocks);
  if (io.loading() && m.blockManager &&
      blocks != static_cast<int>(m.blockManager->stageBlockBase.size())) {
    io.Fail("the snapshot has another number of blocks than this stage");
  }
  if (m.blockManager && !io.failed()) {
    for (blockBase* b : m.blockManager->stageBlockBase) b->TurnState(io);
  }
  // Capture and restore must take the same branch here, or everything read after it would be out
  // of step.
  if (m.eventTurn && m.puzzleEvent != puzzleManager::EventType::none) m.eventTurn->TurnState(io);
  if (m.puzzleEventManager) m.puzzleEventManager->TurnState(io);
  if (m.actionButtonManager) m.actionButtonManager->TurnState(io);
  return io.Finish();
}

bool Put(puzzleManager& m, const turnSnapshot& snapshot, const std::vector<eng::Object*>& known,
         std::string* error) {
  turnStateIo io(snapshot, known);
  if (!Walk(m, io)) {
    if (error) *error = io.error();
    return false;
  }
  // After the goal piece is put back, or it would be taken again at once.
  if (m.clearManager) m.clearManager->WatchAgain();
  return true;
}

// FNV-1a over the bytes, with a closing 0xff step that marks the end of the string, so "ab" then
// "c" takes other steps than "a" then "bc".
uint64_t Mix(uint64_t h, const std::string& s) {
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ULL;
  return (h ^ 0xff) * 1099511628211ULL;
}

}  // namespace

std::string turnSnapshotter::StageCode() {
  return stageCreateManager::PuzzleCodeFor(coreManager::stageID());
}

uint64_t turnSnapshotter::LayoutFingerprint(puzzleManager& m) {
  // A field keeps its blocks for the life of its scene: worked out once.
  if (m.layoutFingerprint != 0) return m.layoutFingerprint;
  uint64_t h = 14695981039346656037ULL;
  h = Mix(h, StageCode());
  if (m.puzzleCharaManager) h = Mix(h, std::to_string(m.puzzleCharaManager->useChara.size()));
  if (m.blockManager) {
    for (const blockBase* b : m.blockManager->stageBlockBase) {
      h = Mix(h, b->object()->name());
      h = Mix(h, b->blockName);
    }
  }
  // Kept only once blocks are registered, so a call made before the registry is filled does not
  // fix a fingerprint without them.
  if (m.blockManager && !m.blockManager->stageBlockBase.empty()) m.layoutFingerprint = h;
  return h;
}

bool turnSnapshotter::Capture(puzzleManager& manager, turnSnapshot& out, std::string* why) {
  // Filled locally, so a failed capture leaves the caller's snapshot untouched.
  turnSnapshot s;
  s.stage = StageCode();
  s.layout = LayoutFingerprint(manager);
  const std::vector<eng::Object*> known = KnownObjects(manager);
  turnStateIo io(turnStateIo::Mode::capture, s, known);
  if (!Walk(manager, io)) {
    if (why) *why = io.error();
    return false;
  }
  s.checksum = s.ComputeChecksum();
  out = std::move(s);
  return true;
}

bool turnSnapshotter::Restore(puzzleManager& manager, const turnSnapshot& snapshot,
                              std::string* error) {
  auto refuse = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // Tested first, so the stage and layout comparisons below work on undamaged fields.
  if (!snapshot.Intact())
    return refuse("the turn snapshot is damaged (its checksum does not match)");
  const std::string code = StageCode();
  if (snapshot.stage != code) {
    return refuse("the turn snapshot is of stage " + snapshot.stage + ", not of " + code);
  }
  if (snapshot.layout != LayoutFingerprint(manager)) {
    return refuse("the turn snapshot is of another layout of stage " + code);
  }
  const std::vector<eng::Object*> known = KnownObjects(manager);
  // The walk can only find a misfit on its way: keep the state to go back to.
  turnSnapshot backup;
  turnStateIo save(turnStateIo::Mode::captureEvenIfBusy, backup, known);
  Walk(manager, save);
  std::string why;
  if (Put(manager, snapshot, known, &why)) return true;
  // Puts back what the failed walk had already changed; the caller still gets the reason of the
  // first failure.
  turnStateIo undo(backup, known);
  Walk(manager, undo);
  return refuse("the turn snapshot does not fit stage " + code + ": " + why);
}

bool turnSnapshotter::RestoreOwn(puzzleManager& manager, const turnSnapshot& snapshot,
                                 std::string* error) {
  return Put(manager, snapshot, KnownObjects(manager), error);
}
