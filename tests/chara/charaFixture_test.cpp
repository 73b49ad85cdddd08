// The characters on an assembled stage (tests/fixtures/chr_field.stage), played
// through the puzzle scene as a player would and by the game's own auto play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/coreManager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleHeadlessPlayer.h"

using eng::Vec3;

namespace {

// One way of playing the stage; `refused` holds the positions in the input, from 0, of the presses
// the game is expected to turn down.
struct FieldCase {
  const char* name;
  const char* input;  // empty: auto play of the stage's solution
  std::vector<int> refused;
};

class CharaOnStage : public ::testing::TestWithParam<FieldCase> {};

// Both plays must end in the same cleared state with the same play code. Only the refused presses
// and the record counters differ between them.
TEST_P(CharaOnStage, ClimbsDropsAndReachesTheGoal) {
  const FieldCase& c = GetParam();
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/chr_field.stage";
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());

  puzzleCharaManager* cm = player.charaManager();
  ASSERT_EQ(cm->useChara.size(), 2u);
  EXPECT_EQ(cm->useChara[0]->charaType, puzzleCharaBase::chara_kolu);
  EXPECT_EQ(cm->useChara[1]->charaType, puzzleCharaBase::chara_sefi);
  EXPECT_TRUE(cm->useChara[0]->object()->CompareTag("Player"));
  EXPECT_EQ(cm->useChara[0]->object()->position(), Vec3(0, 1, 0));
  EXPECT_EQ(cm->useChara[1]->object()->position(), Vec3(2, 1, 1));

  if (std::string(c.input).empty()) {
    player.PlayAutoplay();
  } else {
    // The comma-separated text is split into single actions first, so a malformed input fails here
    // and not as a wrong result later.
    std::vector<std::string> actions;
    ASSERT_TRUE(puzzleHeadlessPlayer::ParseInput(c.input, actions, &error)) << error;
    player.PlayInput(actions);
  }
  const puzzleHeadlessPlayer::Result r = player.result();
  EXPECT_TRUE(r.cleared);
  EXPECT_TRUE(r.perfect);
  // The typed input has six presses, but its first "mf" is refused. It adds neither a step nor a
  // code entry, which leaves five of each.
  EXPECT_EQ(r.step, 5);
  EXPECT_EQ(r.playCode, "mr,mf,mr,mf,mf,");
  EXPECT_EQ(r.refused, c.refused);
  ASSERT_EQ(r.chara.size(), 2u);
  // From (0, 1, 0), two moves right and three forward give x = 2 and z = 3.
  EXPECT_EQ(r.chara[0].pos, Vec3(2, 1, 3));  // on the goal's cell
  // The third accepted move brings the first character to x = 2, z = 1, the column where this one
  // stands.
  EXPECT_EQ(r.chara[1].pos, Vec3(2, 1, 1));  // climbed over, never moved
  // Auto play counts neither moves nor falls.
  const bool counted = !std::string(c.input).empty();
  EXPECT_EQ(r.recordCounts[coreManager::fallCount_kolu], counted ? 2 : 0);
  EXPECT_EQ(r.recordCounts[coreManager::moveCount_kolu], counted ? 5 : 0);
  eng::Engine::Reset();
}

INSTANTIATE_TEST_SUITE_P(Plays, CharaOnStage,
                         ::testing::Values(FieldCase{"input", "mf,mr,mf,mr,mf,mf", {0}},
                                           FieldCase{"autoPlay", "", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
