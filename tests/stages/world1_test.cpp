// World 1 ("Planet of Forest"): every built-in solution clears its stage perfect
// with the stage table's action count, and a fixture shows that b4's idea, the
// open fence the key shuts into a step, carries the stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
                            {14, 64, 65}, {15, 29, 30}, {16, 53, 55}};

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
