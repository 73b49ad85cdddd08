// Plays one puzzle attempt headless, as a player would: opens the puzzle scene
// on a stage or a stage file, presses each action of a play code on the first
// frame the game accepts it (moves through the move pad, "cc" through the
// change button, "sg"/"hg"/"kg" through the open context button of that
// colour), or runs the game's own auto play, and reports the outcome. Used by
// kolu-stage play/verify, the tests and the benchmarks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "puzzle/turnSnapshot.h"

class puzzleManager;
class puzzleCharaManager;

class puzzleHeadlessPlayer {
 public:
  struct Options {
    int stageID = -1;        // -1: the layout's catalogue id, else 0
    std::string layoutFile;  // a stage file to play instead of the catalogue's layout
    uint64_t seed = 0;
    std::string prefsFile;   // empty: a memory store
    std::string rankingUrl;  // empty: the build's settings
    bool highScoreReplay = false;
  };

  struct CharaState {
    int id = 0;
    eng::Vec3 pos{0, 0, 0};
    std::string onBlockName;
    bool isBubble = false, haveItem_key = false, isWater = false, isDead = false;
  };

  struct Result {
    int stage = 0;
    std::string code;
    bool cleared = false;  // the goal was reached and the stage cleared
    bool perfect = false;
    int step = 0;
    int targetStep = 0;
    std::string condition;
    std::string playCode;
    int frames = 0;  // frames run until the clear, or until the play ended
    int actions = 0;
    std::vector<int> refused;
    std::vector<CharaState> chara;
    std::array<bool, 7> circuits{};
    int waterLevel = 0;
    std::array<int, 26> recordCounts{};
  };

  // Frames an action waits for the game before it counts as refused.
  static constexpr int kActionPatienceFrames = 600;
  // Frames an action is retried while the game is idle and still refuses it.
  static constexpr int kIdleRefusalFrames = 30;
  // Idle frames after the last action before the play counts as over.
  static constexpr int kQuietFrames = 6;
  // Frames run after the clear (the clear menu, a ranking post).
  static constexpr int kAfterClearFrames = 300;
  static constexpr int kMaxFrames = 60 * 60 * 30;

  puzzleHeadlessPlayer() = default;
  puzzleHeadlessPlayer(const puzzleHeadlessPlayer&) = delete;
  puzzleHeadlessPlayer& operator=(const puzzleHeadlessPlayer&) = delete;
  // Tears the scene down while the engine's registries still exist.
  ~puzzleHeadlessPlayer();

  // Fresh engine, stores, global state and puzzle scene; false with the reason.
  bool Open(const Options& options, std::string* error);
  // Splits a play code into its actions (empty elements dropped); false with
  // the first malformed action named.
  static bool ParseInput(const std::string& code, std::vector<std::string>& actions,
                         std::string* error);
  // Steps until the controller first accepts input; false if it never does.
  bool WaitForPlay();
  void PlayInput(const std::vector<std::string>& actions);
  // The game's solution playback (auto play with an empty play code).
  void PlayAutoplay();
  // Steps until the puzzle is at rest between turns: input accepted, nothing
  // moving and a turn snapshot can be taken (into `out` when given), and with
  // `quiet` also every fall test after the move done. False when that does
  // not happen within `frames` frames or the stage is cleared first.
  bool Settle(turnSnapshot* out = nullptr, bool quiet = true, int frames = kActionPatienceFrames);
  // One action pressed as PlayInput presses it (retried while the game
  // refuses it at rest); false when it is never taken. Does not settle.
  // Without `patient` a refusal at rest is final unless the press raised the
  // high-drop warning, which a second press passes (the search's way).
  bool Act(const std::string& action, bool patient = true);
  // The actions the player could take now: the four moves, the change when
  // there are two characters, and one per open context button (both turns
  // of a handle).
  std::vector<std::string> CandidateActions() const;
  // The turn snapshot of the puzzle now, or false with the reason.
  bool Capture(turnSnapshot& out, std::string* why = nullptr) const;
  // Puts a turn snapshot back; false with the reason (another stage, damaged).
  bool Restore(const turnSnapshot& snapshot, std::string* error = nullptr);
  // The goal piece has been collected.
  bool GoalReached() const;
  // Steps until `done` holds or `frames` frames ran; true when it held.
  bool RunUntil(const std::function<bool()>& done, int frames);
  void RunFrames(int frames);

  Result result() const;
  // Hash of the world state: controller, circuits, characters and blocks.
  uint64_t WorldHash() const;

  // Called with the turn number and the world hash after each turn end.
  std::function<void(int turn, uint64_t hash)> onTurn;

  puzzleManager* manager() const { return manager_; }
  puzzleCharaManager* charaManager() const { return charaManager_; }
  int frames() const { return frames_; }
  // An input play stops at kMaxFrames; a search plays on for longer.
  void SetFrameLimit(int frames) { frameLimit_ = frames; }

 private:
  void Step();
  // One press of `action`; true when the game took it.
  bool Press(const std::string& action);
  // The frames after the clear, then real time until web requests are answered.
  void FinishAfterClear();
  // Input would not be refused for waiting or for something moving.
  bool Idle() const;
  // Idle, and every character stands where its last move was going.
  bool Settled() const;

  puzzleManager* manager_ = nullptr;
  puzzleCharaManager* charaManager_ = nullptr;
  int stageID_ = 0;
  std::string code_;
  int frames_ = 0;
  int frameLimit_ = kMaxFrames;
  int framesAtEnd_ = -1;
  int actions_ = 0;
  int turnsSeen_ = 0;
  std::vector<int> refused_;
};
