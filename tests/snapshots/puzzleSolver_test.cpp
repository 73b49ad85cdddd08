// The stage solver: shortest clears in steps with free actions, a stage
// without a clear searched to the end, the budget, and the command line.
#include "puzzle/puzzleSolver.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/toolRun.h"
#include "puzzle/puzzleHeadlessPlayer.h"

namespace {

// Runs the stage solver on small fixture stages, and the command-line tool built around it, and
// checks what they report. Solve opens a headless player on a fixture, waits until it takes input
// and hands it to the solver with a limit on states. A clear that is found is then played by
// ExpectClears on a second, fresh player, so the check does not lean on whatever state the search
// left behind. The command tests look at exit status and output instead.
std::string Fixture(const std::string& name) {
  return std::string(KOLU_SOURCE_DIR) + "/tests/fixtures/" + name + ".stage";
}

// Only the state limit is set; the rest of the budget keeps its defaults. The checks are EXPECT
// because ASSERT cannot be used in a function that returns a value.
puzzleSolver::Result Solve(const std::string& fixture, long long maxStates = 100000) {
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = Fixture(fixture);
  std::string error;
  EXPECT_TRUE(player.Open(options, &error)) << error;
  EXPECT_TRUE(player.WaitForPlay());
  puzzleSolver::Budget budget;
  budget.maxStates = maxStates;
  return puzzleSolver::Solve(player, budget);
}

// Played again from a fresh start, the code clears in the steps the solver said.
void ExpectClears(const std::string& fixture, const puzzleSolver::Result& r) {
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = Fixture(fixture);
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());
  std::vector<std::string> actions;
  ASSERT_TRUE(puzzleHeadlessPlayer::ParseInput(r.playCode, actions, &error)) << error;
  player.PlayInput(actions);
  EXPECT_TRUE(player.result().cleared) << r.playCode;
  // The step count comes from the replay, so a solver that counts a free action as a step is
  // caught here.
  EXPECT_EQ(player.result().step, r.steps);
}

struct Case {
  const char* fixture;
  int steps;
};

class Shortest : public testing::TestWithParam<Case> {};

// solve_lever needs a lever thrown (no step) before the corridor opens;
// ctl_twoChara's solution changes character, but kolu alone is one step shorter.
TEST_P(Shortest, FindsTheShortestClear) {
  const puzzleSolver::Result r = Solve(GetParam().fixture);
  ASSERT_TRUE(r.error.empty()) << r.error;
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.steps, GetParam().steps) << r.playCode;
  // A state has to be seen before it can be expanded, so the first count can never be the smaller
  // one.
  EXPECT_GE(r.statesSeen, r.expanded);
  ExpectClears(GetParam().fixture, r);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Shortest,
                         testing::Values(Case{"solve_lever", 4}, Case{"ctl_twoChara", 2}),
                         [](const testing::TestParamInfo<Case>& info) {
                           // The fixture name becomes part of the test name, where googletest
                           // accepts only letters, digits and underscores.
                           return std::string(info.param.fixture);
                         });

TEST(Solver, SearchesAStageWithoutAClearToTheEnd) {
  const puzzleSolver::Result r = Solve("solve_shut");
  EXPECT_FALSE(r.found);
  // Not found together with exhausted means that there is no clear; not found alone may just mean
  // that the budget ran out, as in the next test.
  EXPECT_TRUE(r.exhausted);
  EXPECT_GT(r.statesSeen, 1);
}

TEST(Solver, StopsAtItsBudget) {
  const puzzleSolver::Result r = Solve("ctl_corridor", 5);
  EXPECT_FALSE(r.found);
  EXPECT_FALSE(r.exhausted);
  // The count may pass the limit a little, so this asks for at least 5 and not exactly 5.
  EXPECT_GE(r.statesSeen, 5);
}

ToolRun Tool(const std::string& args) {
  return RunTool(std::string(KOLU_STAGE_TOOL) + " solve " + args);
}

TEST(SolveCommand, PrintsTheClearAndRefusesBadInput) {
  const ToolRun ok = Tool("--layout " + Fixture("solve_lever") + " --json");
  ASSERT_EQ(ok.status, 0) << ok.out;
  const auto j = nlohmann::json::parse(ok.out);
  EXPECT_TRUE(j["found"].get<bool>());
  EXPECT_EQ(j["steps"], 4);
  // Five actions but four steps: the leading "sgre" throws the lever, which is free.
  EXPECT_EQ(j["playCode"], "sgre,mr,mr,mr,mr,");
  EXPECT_EQ(j["code"], "solve_lever");

  // Status 1 stands for no clear or a stage that cannot be used, and status 2 for arguments that
  // are wrong or absent.
  EXPECT_EQ(Tool("--layout " + Fixture("solve_shut")).status, 1);
  EXPECT_EQ(Tool("--layout " + Fixture("stg_broken")).status, 1);
  for (const char* bad : {"--max-states 0", "--max-seconds -1", "--max-states x"}) {
    EXPECT_EQ(Tool("--layout " + Fixture("solve_lever") + " " + bad).status, 2) << bad;
  }
  EXPECT_EQ(Tool("").status, 2);
  // Running out of budget shares status 1 with a stage that has no clear, so the text is needed to
  // tell them apart.
  const ToolRun none = Tool("--layout " + Fixture("ctl_corridor") + " --max-states 3");
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.out.find("none within"), std::string::npos) << none.out;
}

}  // namespace
