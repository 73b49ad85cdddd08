// Re-plays the play code of a stage score with the game's own simulation
// (headless, no sound, no drawing), so a stage ranking keeps only step counts
// that their code really reaches. The daily-login and other sheets are not
// re-played.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "server/rankStore.h"

namespace rankd {

class ScoreVerifier {
 public:
  // A code may hold at most kSolutionFactor times the actions of the stage's
  // built-in solution, and never more than kMaxActions.
  static constexpr int kMaxActions = 2000;
  static constexpr int kSolutionFactor = 4;

  // What a stage score says of itself, read without playing anything.
  struct Claim {
    int stage = -1;
    bool perfect = false;
    int steps = 0;
    std::vector<std::string> actions;
  };

  // Reads the stage sheet names from the game's ranking settings. A re-play
  // may run `startFrames` and `framesPerAction` for each action of its code.
  ScoreVerifier(int startFrames, int framesPerAction);

  // The stage whose ranking `sheet` is (letter case ignored, as the store's
  // table names do), or -1.
  int StageOf(const std::string& sheet) const;
  // The actions a code for `stage` may hold.
  int ActionLimit(int stage) const;
  // Checks a score's name ("Perfect:" or "Clear:" and a play code) and step
  // count for `stage`; "" and `out` filled, or why it is refused.
  std::string Read(int stage, const std::string& name, const Json& score, Claim& out) const;
  // Plays the claim's code; "" when it clears the stage in exactly the claimed
  // steps, else why not. One re-play at a time: the engine is process-wide.
  std::string Replay(const Claim& claim);

 private:
  struct Stage {
    std::string sheet;
    bool playable = false;
    int target = 0;
    int actionLimit = 0;
  };
  std::vector<Stage> stages_;  // by stage id
  int startFrames_, framesPerAction_;
  std::mutex replayMutex_;
};

}  // namespace rankd
