// World 3 ("Planet of Wilderness"): every built-in solution clears its stage
// perfect with the stage table's action count, the event stage does so under
// every seed with the tornado never catching anyone, and a fixture shows that
// d5's idea, the bubble that floats a character over the chasm, carries the stage.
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

// Solution actions and target steps of world 3 (d8's 106 actions: see docs/stages.md).
const StageRow kWorld3[] = {{30, 55, 50},   {31, 136, 130}, {32, 97, 90},  {33, 127, 120},
                            {34, 149, 140}, {35, 58, 50},   {36, 121, 90}, {37, 97, 90},
                            {38, 106, 120}, {39, 91, 85}};

std::vector<std::string> Solution(const std::string& code) {
  std::vector<std::string> actions;
  std::string error;
  EXPECT_TRUE(puzzleHeadlessPlayer::ParseInput(
      puzzleData::GetPuzzleCode(code, puzzleData::answerCode), actions, &error))
      << error;
  return actions;
}

class World3Stage : public testing::TestWithParam<StageRow> {};

TEST_P(World3Stage, SolutionClearsPerfectWithTheTableActionCount) {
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

INSTANTIATE_TEST_SUITE_P(Table, World3Stage, testing::ValuesIn(kWorld3),
                         [](const testing::TestParamInfo<StageRow>& info) {
                           return "stage" + std::to_string(info.param.id);
                         });

// The tornado advances the same under every seed: played by input, the event
// stage's solution keeps both characters ahead of its line and clears perfect.
TEST(World3Event, SolutionByInputClearsPerfectUnderTwentySeeds) {
  for (uint64_t seed = 0; seed < 20; ++seed) {
    puzzleHeadlessPlayer player;
    puzzleHeadlessPlayer::Options options;
    options.stageID = 39;
    options.seed = seed;
    std::string error;
    ASSERT_TRUE(player.Open(options, &error)) << error;
    ASSERT_TRUE(player.WaitForPlay());
    player.PlayInput(Solution("d10_EVENT"));
    const puzzleHeadlessPlayer::Result r = player.result();
    EXPECT_TRUE(r.cleared && r.perfect) << "seed " << seed << ": " << r.step << " steps";
    EXPECT_TRUE(r.refused.empty()) << "seed " << seed;
    EXPECT_EQ(r.recordCounts[coreManager::puzzleCount_miss], 0) << "seed " << seed;
  }
}

// w3_noBubble is d5 without the bubble maker at the first chasm: played by
// input, kolu walks out over the chasm, falls into the pit below and the stage
// is not cleared.
TEST(World3Idea, TheBubbleCarriesKoluOverTheFirstChasmOfD5) {
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/w3_noBubble.stage";
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());
  player.PlayInput(Solution("d5"));
  const puzzleHeadlessPlayer::Result r = player.result();
  EXPECT_FALSE(r.cleared);
  ASSERT_EQ(r.chara.size(), 2u);
  EXPECT_LT(r.chara[0].pos.y, 1.5f) << "kolu did not fall into the pit";
}

}  // namespace
