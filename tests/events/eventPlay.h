// A world-event fixture stage played headless: moves pressed as a player
// would, frames run while the misses and the time scale are watched.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "puzzle/puzzleManager.h"

class puzzleEventManager;

class eventPlay {
 public:
  // Opens tests/fixtures/<fixture> (or the file `fixture` when `isPath`) in
  // the puzzle scene and waits for play.
  explicit eventPlay(const std::string& fixture, uint64_t seed = 1, bool isPath = false);
  ~eventPlay();
  eventPlay(const eventPlay&) = delete;
  eventPlay& operator=(const eventPlay&) = delete;

  // Presses the actions of a play code ("mr,ml,") as a player would, then
  // lets the last one play out; false when an action was refused.
  bool Play(const std::string& code);
  // Runs until the player may act and nothing has moved for a while.
  void Settle();
  static constexpr int kSettleFrames = 20;
  static constexpr int kSettleMaxFrames = 60 * 20;
  void Frames(int n) { player.RunFrames(n); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // Runs until the player may act again; false after `maxFrames`.
  bool UntilCanAct(int maxFrames = 1200);

  puzzleManager& pm() const { return *player.manager(); }
  puzzleCharaManager& cm() const { return *player.charaManager(); }
  puzzleCharaBase& Chara(int id) const;
  puzzleEventManager& events() const;
  // The one event object left in the scene, by its name ("SET_autoOcean").
  eng::Object* EventObject(const std::string& name) const;

  // Watched after every frame: misses started (the miss banner shown) and
  // the smallest time scale seen.
  int misses = 0;
  float minTimeScale = 1;
  float maxWaitTime = 0;  // the longest wait requested of the controller
  puzzleHeadlessPlayer player;

  // Called by the frame hook.
  void Watch();

 private:
  bool missShown_ = false;
};
