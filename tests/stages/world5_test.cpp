// World 5 ("Planet of Shore"): every built-in solution clears its stage
// perfect with the stage table's action count, the clifftop ice of stage 50
// is what lets sefi stop kolu on the goal's lane, and the ice of stage 52's
// chute is what raises each stop by a cell.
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

// Solution actions and target steps of world 5 (the stages built so far).
const StageRow kWorld5[] = {{50, 73, 70}, {51, 84, 80}, {52, 105, 95}};

std::vector<std::string> SolutionOf(const std::string& code) {
  std::vector<std::string> actions;
  std::string error;
  EXPECT_TRUE(puzzleHeadlessPlayer::ParseInput(
      puzzleData::GetPuzzleCode(code, puzzleData::answerCode), actions, &error))
      << error;
  return actions;
}

class World5Stage : public testing::TestWithParam<StageRow> {};

TEST_P(World5Stage, SolutionClearsPerfectWithTheTableActionCount) {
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
  EXPECT_EQ(static_cast<int>(SolutionOf(r.code).size()), row.actions);
}

INSTANTIATE_TEST_SUITE_P(Table, World5Stage, testing::ValuesIn(kWorld5),
                         [](const testing::TestParamInfo<StageRow>& info) {
                           return "stage" + std::to_string(info.param.id);
                         });

// w5_noClifftopIce is stage 50 with sand instead of ice on the clifftop: the
// characters walk one cell where they should slide, sefi never stands in
// kolu's lane and he ends short of the goal.
TEST(World5Ice, StageFiftyNeedsTheClifftopSlides) {
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/w5_noClifftopIce.stage";
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());
  player.PlayInput(SolutionOf("f0"));
  const puzzleHeadlessPlayer::Result r = player.result();
  EXPECT_FALSE(r.cleared);
  ASSERT_EQ(r.chara.size(), 2u);
  EXPECT_LT(r.chara[0].pos.z, 1.5f) << "kolu reached the goal's row";
}

// w5_chuteOfSand is stage 52 with sand in the chute: nobody slides in or is
// pushed to its foot, so the stops never climb to the side run.
TEST(World5Ice, StageFiftyTwoNeedsTheIcyChute) {
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/w5_chuteOfSand.stage";
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());
  player.PlayInput(SolutionOf("f2"));
  const puzzleHeadlessPlayer::Result r = player.result();
  EXPECT_FALSE(r.cleared);
  EXPECT_LT(r.step, 75) << "the solution played on to its end";
}

}  // namespace
