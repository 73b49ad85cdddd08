// World 4 ("Planet of Woods"): every built-in solution clears its stage
// perfect with its action count, and the pot on the far bank of stage 40's
// first ditch cannot be left out.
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

// Solution actions and target steps of the world-4 stages built so far.
const StageRow kWorld4[] = {{40, 114, 105}, {41, 136, 130}, {42, 67, 60}};

std::vector<std::string> SolutionOf(const std::string& code) {
  std::vector<std::string> actions;
  std::string error;
  EXPECT_TRUE(puzzleHeadlessPlayer::ParseInput(
      puzzleData::GetPuzzleCode(code, puzzleData::answerCode), actions, &error))
      << error;
  return actions;
}

class World4Stage : public testing::TestWithParam<StageRow> {};

TEST_P(World4Stage, SolutionClearsPerfectWithItsActionCount) {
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

INSTANTIATE_TEST_SUITE_P(Table, World4Stage, testing::ValuesIn(kWorld4),
                         [](const testing::TestParamInfo<StageRow>& info) {
                           return "stage" + std::to_string(info.param.id);
                         });

// w4_onePot is stage 40 without the pot on the far bank of the first ditch:
// kolu's acorn drops to the ditch floor instead of blooming, sefi steps off
// the near flower onto it and cannot climb the two cells out.
TEST(World4Pots, StageFortyNeedsBothPotsOfTheFirstDitch) {
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/w4_onePot.stage";
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());
  player.PlayInput(SolutionOf("e0"));
  const puzzleHeadlessPlayer::Result r = player.result();
  EXPECT_FALSE(r.cleared);
  ASSERT_EQ(r.chara.size(), 2u);
  EXPECT_LT(r.chara[1].pos.y, 1.5f) << "sefi climbed out of the ditch";
  EXPECT_LT(r.chara[1].pos.z, -0.5f) << "sefi reached the far bank";
}

}  // namespace
