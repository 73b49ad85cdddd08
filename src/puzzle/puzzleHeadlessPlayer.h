// Plays one puzzle attempt headless, as a player would: opens the puzzle scene
// on a stage or a stage file, presses each action of a play code as soon as
// the puzzle is ready for it (puzzleManager::IsReadyForNextAction: moves
// through the move pad, "cc" through the change button, "sg"/"hg"/"kg" through
// the open context button of that colour), or performs the stage's solution
// through the game's auto-play actions, and reports the outcome. Frames run
// only while an action plays out, never idle. Used by kolu-stage play/verify,
// the tests and the benchmarks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "puzzle/playCode.h"
#include "puzzle/turnSnapshot.h"

class puzzleManager;
class puzzleCharaManager;
class gameSettings;

class puzzleHeadlessPlayer {
 public:
  struct Options {
    int stageID = -1;        // -1: the layout's catalogue id, else 0
    std::string layoutFile;  // a stage file to play instead of the catalogue's layout
    uint64_t seed = 0;
    std::string prefsFile;   // empty: a memory store
    std::string rankingUrl;  // empty: the build's settings
    bool highScoreReplay = false;
    // PlayInput stops at the first action the puzzle refuses (the tools:
    // nothing after a refused action is played, saved or sent).
    bool stopAtRefusal = false;
    // The store (prefsFile) is read but never written and nothing is sent:
    // a rehearsal that shows whether the real play would go through.
    bool dryRun = false;
    // Frames the whole play may run (0: no limit); past them no more actions
    // are taken (a re-play of an untrusted code stays cheap).
    int frameBudget = 0;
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
    // The first refused action named with its index and why ("" when none).
    std::string refusal;
    bool overBudget = false;  // an action was not taken: Options::frameBudget ran out
    std::vector<CharaState> chara;
    std::array<bool, 7> circuits{};
    int waterLevel = 0;
    std::array<int, 26> recordCounts{};
    // Why the preferences store did not keep this run's writes ("" when it did).
    std::string saveFailure;
  };

  // Frames an action plays out for at most before the puzzle counts as stuck
  // (a gimmick that never ends its wait); no play needs more than a few.
  static constexpr int kReadyPatienceFrames = 60 * 60;

  puzzleHeadlessPlayer();
  puzzleHeadlessPlayer(const puzzleHeadlessPlayer&) = delete;
  puzzleHeadlessPlayer& operator=(const puzzleHeadlessPlayer&) = delete;
  // Tears the scene down while the engine's registries still exist.
  ~puzzleHeadlessPlayer();

  // Fresh engine, stores, global state and puzzle scene; false with the reason.
  bool Open(const Options& options, std::string* error);
  // Drives the puzzle scene that is open now (the game's own, for a hint's
  // search) instead of opening one; on destruction the engine is left as it is.
  bool Attach(std::string* error);
  // Splits a play code into its actions (playCode::Parse); false with the
  // first empty or unknown action named with its index.
  static bool ParseInput(const std::string& code, std::vector<std::string>& actions,
                         std::string* error);
  // Steps until the puzzle is first ready for an action; false if it never is.
  bool WaitForPlay();
  // Each action as soon as the puzzle is ready for it, then until the last
  // has played out. An action the ready puzzle refuses is listed in
  // `refused` at once (and ends the play with Options::stopAtRefusal).
  void PlayInput(const std::vector<std::string>& actions);
  // The game's solution playback (auto play with an empty play code), each
  // action performed by the auto play's own entry point as soon as the
  // puzzle is ready, without the replay's pauses.
  void PlayAutoplay();
  // Steps until the puzzle is ready for the next action and a turn snapshot
  // can be taken (into `out` when given). False when that does not happen
  // within kReadyPatienceFrames or the stage is cleared first.
  bool Settle(turnSnapshot* out = nullptr);
  // One action pressed as PlayInput presses it, once the puzzle is ready;
  // false when the ready puzzle refuses it (a high drop's warning is passed
  // by a second press, as a player would). Does not settle.
  bool Act(const std::string& action);
  // The actions the player could take now: the four moves, the change when
  // there are two characters, and one per open context button (both turns
  // of a handle).
  std::vector<std::string> CandidateActions() const;
  // The turn snapshot of the puzzle now, or false with the reason.
  bool Capture(turnSnapshot& out, std::string* why = nullptr) const;
  // Puts a turn snapshot back; false with the reason (another stage, damaged).
  bool Restore(const turnSnapshot& snapshot, std::string* error = nullptr);
  // Puts back one of this player's own captures of the open scene, without
  // the checks a snapshot from elsewhere needs (turnSnapshotter::RestoreOwn).
  bool RestoreOwn(const turnSnapshot& snapshot, std::string* error = nullptr);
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

 private:
  enum class Press { taken, refused, again };
  void Step();
  bool OverBudget() const { return frameBudget_ > 0 && frames_ >= frameBudget_; }
  // Steps until the puzzle is ready (true) or cleared or stuck (false).
  bool AwaitReady();
  // `action` pressed once the puzzle is ready; false with why it was not taken.
  bool Take(const std::string& action, std::string* why);
  // Presses `action` through the controls of the screen.
  Press PressInput(const playCode::Action& action, std::string* why);
  void RestoreSettings();
  void Refuse(int index, const std::string& action, const std::string& why);
  // Until the last move has arrived, then real time until the ranking post
  // of the clear is answered.
  void FinishAfterClear();

  puzzleManager* manager_ = nullptr;
  puzzleCharaManager* charaManager_ = nullptr;
  int stageID_ = 0;
  std::string code_;
  int frames_ = 0;
  int framesAtEnd_ = -1;
  int actions_ = 0;
  int turnsSeen_ = 0;
  bool ready_ = false;  // the puzzle said it is ready, and nothing was pressed since
  bool stopAtRefusal_ = false;
  bool attached_ = false;
  int frameBudget_ = 0;
  bool overBudget_ = false;  // an action was not taken for lack of frames
  std::vector<int> refused_;
  std::string refusal_;
  std::unique_ptr<gameSettings> settingsBefore_;  // the settings a dry run changed
};
