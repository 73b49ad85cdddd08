// The stage solver: a breadth-first search in steps over turn snapshots,
// deduplicated by their rule-state hash. Every action is played by the game's
// own simulation through the headless player, so the search knows no rule of
// its own. A change of character or a context button costs no step.
#pragma once

#include <cstdint>
#include <string>

class puzzleHeadlessPlayer;

class puzzleSolver {
 public:
  struct Budget {
    long long maxStates = 200000;  // distinct rule states
    double maxSeconds = 300;
  };

  struct Result {
    bool found = false;      // a clear was found
    bool exhausted = false;  // every reachable state was searched: no clear exists
    std::string playCode;    // the clear as the game recorded it
    int steps = 0;
    long long statesSeen = 0;  // distinct rule states met, the start included
    long long expanded = 0;    // states whose every action was tried
    int depth = 0;  // steps of the last state expanded: every shorter clear was ruled out
    double seconds = 0;
    std::string error;  // the start could not be taken
  };

  // Searches from the player's current turn (it is settled first); the player
  // is left somewhere in the search.
  static Result Solve(puzzleHeadlessPlayer& player, const Budget& budget);
};
