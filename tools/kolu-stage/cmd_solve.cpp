// kolu-stage solve: the shortest clear of a stage within a budget, found by a
// breadth-first search over turn snapshots played by the game itself.
#include <iostream>

#include "command.h"
#include "engine/net/json.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "puzzle/puzzleSolver.h"

namespace kolustage {
namespace {

// Turns the arguments into player options and a search budget, opens the stage, waits until it can
// be played and hands the player to the solver. A clear that the solver reports is not taken on
// trust: a second player replays its play code, and only a replay that clears in the same number
// of steps counts as found. The outcome is printed as text or JSON, and the exit status follows
// the same test.
constexpr const char* kUsage =
    "solve (--stage ID | --layout FILE) [--max-states N] [--max-seconds S] [--seed N] [--json]";

constexpr const char* kHelp =
    R"(Searches for the shortest clear of a stage, in steps, and prints it as a
play code. Every state the search meets is played by the game itself from a
turn snapshot; states that play on alike (the same rule-state hash) are met
once. A change of character and a context button (lever, handle, key) cost no
step. A search that meets a miss does not go on from it.

  --stage ID        a stage of the catalogue, 0 to 74
  --layout FILE     a stage file instead (its errors are printed)
  --max-states N    stop after meeting N distinct states (default 200000)
  --max-seconds S   stop after S seconds of searching (default 300)
  --seed N          the random source of the run, which random world events
                    draw from (default 0, the seed verify plays with)
  --json            one JSON object instead of the text

The budget bounds the search, not the answer: "none within N states" means
the budget ran out first, "no clear exists" that every reachable state was
searched. Exit status 0 when a clear was found, 1 when none was, 2 on a bad
command line.)";

// Filled by ParseArgs. Fields whose option is absent keep the defaults of their own types, so the
// default budget is set there and not here.
struct SolveArgs {
  puzzleHeadlessPlayer::Options options;
  puzzleSolver::Budget budget;
  bool json = false, help = false;
};

// Fills out from left to right, so a repeated option keeps its last value. On false, error holds
// the message and out may be partly filled.
bool ParseArgs(const std::vector<std::string>& args, SolveArgs& out, std::string& error) {
  bool haveStage = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    // Takes the next argument into v and moves i past it, so the loop does not read the value as
    // an option. It does not look at the text, so each branch does its own checking.
    auto value = [&]() {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    long long n = 0;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--stage") {
      if (!value()) return false;
      if (!ParseNumber(v, n) || n < 0 || n > 74) {
        error = "--stage wants a stage id 0 to 74, got '" + v + "'";
        return false;
      }
      out.options.stageID = static_cast<int>(n);
      // Remembered apart from stageID, because 0 is a valid id and the number alone could not show
      // whether the option was given.
      haveStage = true;
    } else if (a == "--layout") {
      if (!value()) return false;
      out.options.layoutFile = v;
    } else if (a == "--max-states") {
      if (!value()) return false;
      if (!ParseNumber(v, n) || n <= 0) {
        error = "--max-states wants a whole number above 0, got '" + v + "'";
        return false;
      }
      out.budget.maxStates = n;
    } else if (a == "--max-seconds") {
      if (!value()) return false;
      double s = 0;
      size_t used = 0;
      try {
        s = std::stod(v, &used);
      } catch (const std::exception&) {
        // Zero marks text that is no number or is out of range, which the check below refuses.
        used = 0;
      }
      // Written as !(s > 0) so that NaN, which stod accepts and which fails every comparison, is
      // refused along with zero and negatives. "5s" fails too, with 1 character used out of 2.
      if (used == 0 || used != v.size() || !(s > 0)) {
        error = "--max-seconds wants a number of seconds above 0, got '" + v + "'";
        return false;
      }
      out.budget.maxSeconds = s;
    } else if (a == "--seed") {
      if (!value()) return false;
      if (!ParseNumber(v, n) || n < 0) {
        error = "--seed wants a non-negative integer, got '" + v + "'";
        return false;
      }
      out.options.seed = static_cast<uint64_t>(n);
    } else if (a == "--json") {
      out.json = true;
    } else {
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  // Help needs no stage, so it skips the checks below. An error met earlier in the loop still
  // wins, as the loop runs to the end first.
  if (out.help) return true;
  if (!haveStage && out.options.layoutFile.empty()) {
    error = "give --stage ID or --layout FILE";
    return false;
  }
  if (haveStage && !out.options.layoutFile.empty()) {
    error = "--stage and --layout exclude each other";
    return false;
  }
  return true;
}

// Returns 2 only for a bad command line; a stage that cannot be opened or played, a solver error
// and a search without a confirmed clear all return 1.
int RunSolve(const std::vector<std::string>& args) {
  SolveArgs solve;
  std::string error;
  if (!ParseArgs(args, solve, error)) {
    std::cerr << "kolu-stage solve: " << error << "\nusage: kolu-stage " << kUsage << "\n";
    return 2;
  }
  if (solve.help) {
    std::cout << "usage: kolu-stage " << kUsage << "\n\n" << kHelp << "\n";
    return 0;
  }
  puzzleHeadlessPlayer player;
  if (!player.Open(solve.options, &error)) {
    std::cerr << "kolu-stage solve: " << error << "\n";
    return 1;
  }
  if (!player.WaitForPlay()) {
    std::cerr << "kolu-stage solve: the stage never became playable\n";
    return 1;
  }
  // Read before the search, which goes on to use the same player. The stage number, code and
  // target printed below come from this copy.
  const puzzleHeadlessPlayer::Result stage = player.result();
  const puzzleSolver::Result r = puzzleSolver::Solve(player, solve.budget);
  if (!r.error.empty()) {
    std::cerr << "kolu-stage solve: " << r.error << "\n";
    return 1;
  }
  // The guard avoids dividing by zero when the search ends too fast to be timed.
  const double rate = r.seconds > 0 ? static_cast<double>(r.expanded) / r.seconds : 0;
  // The clear is played once more from a fresh start, as `play --input` would.
  bool replayed = false;
  if (r.found) {
    puzzleHeadlessPlayer again;
    std::vector<std::string> actions;
    // The chain stops at the first failure and leaves replayed false, so a replay that cannot
    // start counts like one that does not clear.
    if (again.Open(solve.options, &error) && again.WaitForPlay() &&
        puzzleHeadlessPlayer::ParseInput(r.playCode, actions, &error)) {
      again.PlayInput(actions);
      const puzzleHeadlessPlayer::Result check = again.result();
      // The step count must match as well: a clear reported at 12 steps that replays in 13 is not
      // confirmed.
      replayed = check.cleared && check.step == r.steps;
    }
    if (!replayed) {
      std::cerr << "kolu-stage solve: the clear found (" << r.playCode
                << ") does not clear when played again\n";
    }
  }
  if (solve.json) {
    eng::Json j;
    j["stage"] = stage.stage;
    j["code"] = stage.code;
    // False when the replay failed, although steps and playCode below still carry what the search
    // reported.
    j["found"] = r.found && replayed;
    j["exhausted"] = r.exhausted;
    j["steps"] = r.steps;
    j["playCode"] = r.playCode;
    j["targetStep"] = stage.targetStep;
    j["statesSeen"] = r.statesSeen;
    j["expanded"] = r.expanded;
    j["depth"] = r.depth;
    j["seconds"] = r.seconds;
    j["expandedPerSecond"] = rate;
    j["maxStates"] = solve.budget.maxStates;
    j["maxSeconds"] = solve.budget.maxSeconds;
    std::cout << j.dump(2) << "\n";
  } else {
    std::cout << "stage " << stage.stage << " (" << stage.code << "): ";
    if (r.found && replayed) {
      std::cout << "shortest clear found: " << r.steps << " steps (target " << stage.targetStep
                << ")\nplay code: " << r.playCode << "\n";
    } else if (r.exhausted) {
      std::cout << "no clear exists (every reachable state searched)\n";
    } else {
      // Reached when the budget ended the search. The limit named is the state limit if statesSeen
      // got that far, otherwise the time limit: 200000 seen of 200000 prints --max-states, 150000
      // prints --max-seconds.
      std::cout << "none within " << r.statesSeen << " states ("
                << (r.statesSeen >= solve.budget.maxStates ? "--max-states" : "--max-seconds")
                << " reached; no clear of fewer than " << r.depth << " steps)\n";
    }
    std::cout << "states seen " << r.statesSeen << ", expanded " << r.expanded << ", " << r.seconds
              << " s, " << static_cast<long long>(rate) << " expanded states/s\n";
  }
  return r.found && replayed ? 0 : 1;
}

CommandRegistrar reg("solve", {kUsage, RunSolve});

}  // namespace
}  // namespace kolustage
