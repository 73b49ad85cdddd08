// World 6 ("Planet of Pit"): every built-in solution clears its stage perfect
// with the stage table's action count, and a fixture shows that g0_2's climb
// is for the button at the top: without it the red fence never opens.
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

// Solution actions and target steps of the world-6 stages built so far.
const StageRow kWorld6[] = {{60, 106, 95}};

std::vector<std::string> Solution(const std::string& code) {
  std::vector<std::string> actions;
  std::string error;
  EXPECT_TRUE(puzzleHeadlessPlayer::ParseInput(
      puzzleData::GetPuzzleCode(code, puzzleData::answerCode), actions, &error))
      << error;
  return actions;
}

class World6Stage : public testing::TestWithParam<StageRow> {};

TEST_P(World6Stage, SolutionClearsPerfectWithTheTableActionCount) {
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

INSTANTIATE_TEST_SUITE_P(Table, World6Stage, testing::ValuesIn(kWorld6),
                         [](const testing::TestParamInfo<StageRow>& info) {
                           return "stage" + std::to_string(info.param.id);
                         });

// Played by input, g0_2's solution clears; on the same shaft without the red
// button at the top the fence stays shut and the climb ends before the goal.
TEST(World6Idea, TheButtonAtTheTopOfG0_2OpensTheWayToTheGoal) {
  for (const bool withButton : {true, false}) {
    puzzleHeadlessPlayer player;
    puzzleHeadlessPlayer::Options options;
    if (withButton) {
      options.stageID = 60;
    } else {
      options.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/w6_noButton.stage";
    }
    std::string error;
    ASSERT_TRUE(player.Open(options, &error)) << error;
    ASSERT_TRUE(player.WaitForPlay());
    player.PlayInput(Solution("g0_2"));
    EXPECT_EQ(player.result().cleared, withButton);
  }
}

}  // namespace
