// World 0 ("Planet of Stardust"): every built-in solution clears its stage
// perfect with the stage table's action count, and the event stage punishes a
// character left in the open when the stars fall.
#include <gtest/gtest.h>

#include <cinttypes>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/coreManager.h"
#include "engine/core/scene.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "stage/puzzleData.h"

namespace {

struct StageRow {
  int id;
  int actions;
  int target;
};

// Solution actions and target steps of world 0.
const StageRow kWorld0[] = {{0, 18, 20}, {1, 18, 20}, {2, 17, 25}, {3, 56, 55}, {4, 65, 60},
                            {5, 41, 45}, {6, 83, 80}, {7, 76, 70}, {8, 90, 80}, {9, 101, 100}};

class World0Stage : public testing::TestWithParam<StageRow> {};

TEST_P(World0Stage, SolutionClearsPerfectWithTheTableActionCount) {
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
  EXPECT_LE(r.step, row.target);
  EXPECT_EQ(r.actions, row.actions);
  // The solution carries exactly that many actions, so no action is skipped.
  std::vector<std::string> actions;
  ASSERT_TRUE(puzzleHeadlessPlayer::ParseInput(
      puzzleData::GetPuzzleCode(r.code, puzzleData::answerCode), actions, &error))
      << error;
  EXPECT_EQ(static_cast<int>(actions.size()), row.actions);
}

// The per-turn world hashes of each solution stay those recorded in
// world0_hashes.txt: a speed-up or a restructuring must not change the game,
// nor does skipping what is only ever drawn (the tools draw nothing).
TEST_P(World0Stage, SolutionKeepsItsRecordedTurnHashes) {
  const StageRow row = GetParam();
  std::ifstream in(std::string(KOLU_SOURCE_DIR) + "/tests/stages/world0_hashes.txt");
  ASSERT_TRUE(in) << "world0_hashes.txt is missing";
  std::map<int, std::string> want;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int stage = 0, seed = 0, turn = 0;
    std::string hash;
    fields >> stage >> seed >> turn >> hash;
    if (stage == row.id && seed == 0) want[turn] = hash;
  }
  ASSERT_FALSE(want.empty());
  struct DrawnAgain {
    ~DrawnAgain() { eng::Engine::SetDrawn(true); }
  } drawnAgain;
  for (const bool drawn : {true, false}) {
    SCOPED_TRACE(drawn ? "drawn" : "nothing drawn");
    eng::Engine::SetDrawn(drawn);
    puzzleHeadlessPlayer player;
    puzzleHeadlessPlayer::Options options;
    options.stageID = row.id;
    std::string error;
    ASSERT_TRUE(player.Open(options, &error)) << error;
    std::map<int, std::string> got;
    player.onTurn = [&](int turn, uint64_t hash) {
      char text[17];
      std::snprintf(text, sizeof text, "%016" PRIx64, hash);
      got[turn] = text;
    };
    ASSERT_TRUE(player.WaitForPlay());
    player.PlayAutoplay();
    EXPECT_EQ(got, want);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, World0Stage, testing::ValuesIn(kWorld0),
                         [](const testing::TestParamInfo<StageRow>& info) {
                           return "stage" + std::to_string(info.param.id);
                         });

// The same solution played by input clears the event stage: every trigger
// turn finds both characters under cover.
TEST(World0Event, SolutionByInputKeepsBothUnderCover) {
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.stageID = 9;
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());
  std::vector<std::string> actions;
  ASSERT_TRUE(puzzleHeadlessPlayer::ParseInput(
      puzzleData::GetPuzzleCode("a10_EVENT", puzzleData::answerCode), actions, &error));
  player.PlayInput(actions);
  const puzzleHeadlessPlayer::Result r = player.result();
  EXPECT_TRUE(r.cleared);
  EXPECT_TRUE(r.refused.empty());
  EXPECT_EQ(r.recordCounts[coreManager::puzzleCount_miss], 0);
}

// w0_event_open is the event stage with one shelter taken away: the solution
// leaves a character in the open on a trigger turn, the star strikes, and the
// attempt is missed instead of cleared.
TEST(World0Event, CharacterInTheOpenAtATriggerTurnMisses) {
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/w0_event_open.stage";
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());
  std::vector<std::string> actions;
  ASSERT_TRUE(puzzleHeadlessPlayer::ParseInput(
      puzzleData::GetPuzzleCode("a10_EVENT", puzzleData::answerCode), actions, &error));
  player.PlayInput(actions);
  const puzzleHeadlessPlayer::Result r = player.result();
  EXPECT_FALSE(r.cleared);
  EXPECT_GE(r.recordCounts[coreManager::puzzleCount_miss], 1);
}

}  // namespace
