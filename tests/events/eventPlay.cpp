/*
 * Runs one stage headless for a test and records what happens in the frames between its checks.
 * The constructor opens the stage, makes itself the target of the process-wide frame hook and
 * waits for play; from then on the hook feeds Watch, which accumulates misses and extremes. Play
 * presses actions and hands over to Settle, so a test reads positions at rest. The hook follows a
 * single pointer, so only one instance can be watched at a time.
 */
#include "eventPlay.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "events/puzzleEventManager.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"

namespace {

// The engine keeps frame hooks for the whole process: one hook, pointed at
// the play of the running test.
eventPlay* current = nullptr;

}  // namespace

eventPlay::eventPlay(const std::string& fixture, uint64_t seed, bool isPath) {
  static const bool hooked = [] {
    eng::Engine::AddFrameHook([] {
      if (current) current->Watch();
    });
    return true;
  }();
  (void)hooked;
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = isPath ? fixture : std::string(KOLU_FIXTURES_DIR) + "/" + fixture;
  options.seed = seed;
  std::string error;
  const bool opened = player.Open(options, &error);
  EXPECT_TRUE(opened) << error;
  // Set before WaitForPlay, so the frames spent waiting are watched too.
  current = this;
  if (opened) {
    EXPECT_TRUE(player.WaitForPlay()) << fixture << " never lets the player act";
  }
}

eventPlay::~eventPlay() {
  // Cleared first, so that a later frame cannot call Watch on a destroyed instance.
  current = nullptr;
  // Tear the scene down now, not among the static destructors at exit.
  eng::Engine::Reset();
}

void eventPlay::Watch() {
  if (!player.manager()) return;
  const bool shown = pm().puzzleMissObject && pm().puzzleMissObject->activeSelf();
  // Counts the change from hidden to shown; a banner that stays up for many frames is one miss.
  if (shown && !missShown_) ++misses;
  missShown_ = shown;
  minTimeScale = std::min(minTimeScale, eng::Time::timeScale());
  maxWaitTime = std::max(maxWaitTime, pm().condition_waitTime);
}

bool eventPlay::Play(const std::string& code) {
  std::vector<std::string> actions;
  std::string error;
  EXPECT_TRUE(puzzleHeadlessPlayer::ParseInput(code, actions, &error)) << error;
  // The refused list grows over the whole run, so only entries added by this call make it return
  // false.
  const size_t refusedBefore = player.result().refused.size();
  player.PlayInput(actions);
  Settle();
  return player.result().refused.size() == refusedBefore;
}

void eventPlay::Settle() {
  int quiet = 0;
  const bool settled = player.RunUntil(
      [&] {
        const bool idle = pm().playCondition == puzzleManager::canAction && !cm().IsCharaRunning();
        // A single busy frame sets the count back to 0, so a short pause between two movements
        // does not pass for rest.
        quiet = idle ? quiet + 1 : 0;
        return quiet >= kSettleFrames;
      },
      kSettleMaxFrames);
  EXPECT_TRUE(settled) << "the stage never came to rest";
}

// Stops at the first idle frame and leaves a timeout to the caller, whereas Settle needs 20 idle
// frames in a row and fails the test.
bool eventPlay::UntilCanAct(int maxFrames) {
  return player.RunUntil(
      [this] { return pm().playCondition == puzzleManager::canAction && !cm().IsCharaRunning(); },
      maxFrames);
}

puzzleCharaBase& eventPlay::Chara(int id) const {
  return *cm().useChara.at(static_cast<size_t>(id));
}

puzzleEventManager& eventPlay::events() const {
  return *pm().puzzleEventManager;
}

eng::Object* eventPlay::EventObject(const std::string& name) const {
  return eng::Engine::scene().FindObject(name, true);
}
