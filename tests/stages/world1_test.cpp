// World 1 ("Planet of Forest"): every built-in solution clears its stage perfect
// with the stage table's action count, the event stage does so under every seed
// and with no ball reaching a character, and a fixture shows that b4's idea,
// the open fence the key shuts into a step, carries the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/coreManager.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "stage/puzzleData.h"

namespace {

struct StageRow {
  int id;
  int actions;
  int target;
};

// Solution actions and target steps of world 1.
const StageRow kWorld1[] = {{10, 39, 40}, {11, 34, 40}, {12, 58, 55}, {13, 99, 95},
                            {14, 64, 65}, {15, 29, 30}, {16, 53, 55}, {17, 89, 85},
                            {18, 90, 85}, {19, 102, 95}};

std::vector<std::string> Solution(const std::string& code) {
  std::vector<std::string> actions;
  std::string error;
  EXPECT_TRUE(puzzleHeadlessPlayer::ParseInput(puzzleData::GetPuzzleCode(code, puzzleData::answerCode),
                                               actions, &error))
      << error;
  return actions;
}

class World1Stage : public testing::TestWithParam<StageRow> {};

TEST_P(World1Stage, SolutionClearsPerfectWithTheTableActionCount) {
  const StageRow row = GetParam();
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.stageID = row.id;
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());
  player.PlayAutoplay();
  const puzzleHeadlessPlayer::Result r = player.result();
  EXPECT_TRUE(r.cleared) << "stage " << row.id << " (" << r.code << ")";
  EXPECT_TRUE(r.perfect) << r.step << " steps of " << r.targetStep;
  EXPECT_EQ(r.targetStep, row.target);
  EXPECT_EQ(r.actions, row.actions);
  EXPECT_EQ(static_cast<int>(Solution(r.code).size()), row.actions);
}

INSTANTIATE_TEST_SUITE_P(Table, World1Stage, testing::ValuesIn(kWorld1),
                         [](const testing::TestParamInfo<StageRow>& info) {
                           return "stage" + std::to_string(info.param.id);
                         });

// The rolling balls are the same under every seed: played by input, the event
// stage's solution never stands a character in a ball's way and clears perfect.
TEST(World1Event, SolutionByInputClearsPerfectUnderTwentySeeds) {
  for (uint64_t seed = 0; seed < 20; ++seed) {
    puzzleHeadlessPlayer player;
    puzzleHeadlessPlayer::Options options;
    options.stageID = 19;
    options.seed = seed;
    std::string error;
    ASSERT_TRUE(player.Open(options, &error)) << error;
    ASSERT_TRUE(player.WaitForPlay());
    player.PlayInput(Solution("b10_EVENT"));
    const puzzleHeadlessPlayer::Result r = player.result();
    EXPECT_TRUE(r.cleared && r.perfect) << "seed " << seed << ": " << r.step << " steps";
    EXPECT_TRUE(r.refused.empty()) << "seed " << seed;
    EXPECT_EQ(r.recordCounts[coreManager::puzzleCount_miss], 0) << "seed " << seed;
  }
}

// Played by input, as a player presses it, b4's solution clears; on the same
// garden without the open blue fence at the foot of the goal terrace, the key
// has nothing to shut into a step and the lifter never gets up.
TEST(World1Idea, TheKeyShutsTheOpenFenceIntoTheStepOfB4) {
  for (const bool withFence : {true, false}) {
    puzzleHeadlessPlayer player;
    puzzleHeadlessPlayer::Options options;
    if (withFence) {
      options.stageID = 14;
    } else {
      options.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/w1_fenceStep.stage";
    }
    std::string error;
    ASSERT_TRUE(player.Open(options, &error)) << error;
    ASSERT_TRUE(player.WaitForPlay());
    player.PlayInput(Solution("b4"));
    EXPECT_EQ(player.result().cleared, withFence);
  }
}

}  // namespace
