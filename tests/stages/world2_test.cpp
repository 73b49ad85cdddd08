// World 2 ("Planet of Wetland"): every built-in solution clears its stage
// perfect with the stage table's action count, the event stage does so under
// every seed, and the water button the plate ride of stage 25 depends on cannot
// be left out.
#include <gtest/gtest.h>

#include <cstdint>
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

// Solution actions and target steps of world 2.
const StageRow kWorld2[] = {{20, 41, 45}, {21, 59, 60}, {22, 64, 60}, {23, 88, 85}, {24, 90, 85},
                            {25, 23, 25}, {26, 63, 65}, {27, 80, 80}, {29, 81, 70}};

std::vector<std::string> SolutionOf(const std::string& code) {
  std::vector<std::string> actions;
  std::string error;
  EXPECT_TRUE(puzzleHeadlessPlayer::ParseInput(
      puzzleData::GetPuzzleCode(code, puzzleData::answerCode), actions, &error))
      << error;
  return actions;
}

class World2Stage : public testing::TestWithParam<StageRow> {};

TEST_P(World2Stage, SolutionClearsPerfectWithTheTableActionCount) {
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

INSTANTIATE_TEST_SUITE_P(Table, World2Stage, testing::ValuesIn(kWorld2),
                         [](const testing::TestParamInfo<StageRow>& info) {
                           return "stage" + std::to_string(info.param.id);
                         });

// The gusts follow a fixed schedule, the same under every seed: played by input,
// the event stage's solution is carried over each pool by the gust that blows its
// way, is never blown off a lift, and clears perfect.
TEST(World2Event, SolutionByInputClearsPerfectUnderTwentySeeds) {
  for (uint64_t seed = 0; seed < 20; ++seed) {
    puzzleHeadlessPlayer player;
    puzzleHeadlessPlayer::Options options;
    options.stageID = 29;
    options.seed = seed;
    std::string error;
    ASSERT_TRUE(player.Open(options, &error)) << error;
    ASSERT_TRUE(player.WaitForPlay());
    player.PlayInput(SolutionOf("c10_EVENT"));
    const puzzleHeadlessPlayer::Result r = player.result();
    EXPECT_TRUE(r.cleared && r.perfect) << "seed " << seed << ": " << r.step << " steps";
    EXPECT_TRUE(r.refused.empty()) << "seed " << seed;
  }
}

// w2_oneButton is stage 25 without its higher water button: the first press
// lifts sefi's plate only one step, the ridge stays out of reach and the
// quoted solution does not clear.
TEST(World2Plates, StageTwentyFiveNeedsBothWaterButtons) {
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/w2_oneButton.stage";
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());
  player.PlayInput(SolutionOf("c5"));
  const puzzleHeadlessPlayer::Result r = player.result();
  EXPECT_FALSE(r.cleared);
  EXPECT_EQ(r.waterLevel, 2);
  ASSERT_EQ(r.chara.size(), 2u);
  EXPECT_LT(r.chara[1].pos.y, 4.5f) << "sefi reached the ridge";
}

}  // namespace
