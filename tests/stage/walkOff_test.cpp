// The invisible floor below the field: a character walking off the field
// lands on it; a two-cell drop is warned first (the player presses again
// within the warning and walks off). Past the invisible floor a walk off the
// field is a fall out of sight and a miss, never a stand on air.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/coreManager.h"
#include "puzzle/puzzleHeadlessPlayer.h"

namespace {

struct WalkOffCase {
  const char* fixture;
  std::vector<std::string> input;
  eng::Vec3 end;
  int fallCount;  // fallCount_kolu after the walk
};

class WalkOff : public ::testing::TestWithParam<WalkOffCase> {};

TEST_P(WalkOff, LandsOnTheInvisibleFloor) {
  const WalkOffCase& c = GetParam();
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/" + c.fixture;
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());
  player.PlayInput(c.input);
  player.RunFrames(120);
  const auto result = player.result();
  ASSERT_EQ(result.chara.size(), 1u);
  EXPECT_EQ(result.chara[0].pos, c.end);
  EXPECT_EQ(result.recordCounts[2], c.fallCount);
}

TEST(WalkOffTheField, EverySideIntoNothingIsAMissAndTheResetBringsTheCharacterBack) {
  for (const char* move : {"mf", "mb", "ml", "mr"}) {
    puzzleHeadlessPlayer player;
    puzzleHeadlessPlayer::Options options;
    options.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/stg_walkoff_void.stage";
    std::string error;
    ASSERT_TRUE(player.Open(options, &error)) << error;
    ASSERT_TRUE(player.WaitForPlay());
    player.PlayInput({move});
    player.RunFrames(240);
    const auto result = player.result();
    ASSERT_EQ(result.chara.size(), 1u);
    EXPECT_EQ(result.recordCounts[coreManager::puzzleCount_miss], 1) << move;
    EXPECT_EQ(result.chara[0].pos, eng::Vec3(20, 1, 20)) << move;
    EXPECT_EQ(result.recordCounts[coreManager::fallCount_kolu], 0) << move;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WalkOff,
    ::testing::Values(WalkOffCase{"stg_walkoff_low.stage", {"mr"}, {1, 0, 0}, 1},
                      WalkOffCase{"stg_walkoff_high.stage", {"mr"}, {1, 0, 0}, 2}));

}  // namespace
