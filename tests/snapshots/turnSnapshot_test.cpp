// Turn snapshots: on every stage and every rule fixture with a solution, a
// snapshot taken partway and put back after the game has moved on plays the
// rest of the solution exactly as the game does without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "puzzle/puzzleHeadlessPlayer.h"
#include "puzzle/puzzleManager.h"
#include "stage/puzzleData.h"

namespace {

namespace fs = std::filesystem;

// Every stage file, and the fixtures whose solution is a play of a few actions.
std::vector<std::string> StageFiles() {
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(std::string(KOLU_SOURCE_DIR) + "/content/stages")) {
    if (e.path().extension() == ".stage") files.push_back(e.path().string());
  }
  for (const auto& e : fs::directory_iterator(std::string(KOLU_SOURCE_DIR) + "/tests/fixtures")) {
    if (e.path().extension() != ".stage") continue;
    std::ifstream in(e.path());
    for (std::string line; std::getline(in, line);) {
      std::vector<std::string> actions;
      if (line.rfind("solution ", 0) == 0) {
        if (puzzleHeadlessPlayer::ParseInput(line.substr(9), actions, nullptr) &&
            actions.size() >= 3) {
          files.push_back(e.path().string());
        }
        break;
      }
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

struct Played {
  std::vector<uint64_t> hashes;  // per turn, from the snapshot's turn on
  puzzleHeadlessPlayer::Result result;
};

std::vector<std::string> Solution(const puzzleHeadlessPlayer& player) {
  std::vector<std::string> actions;
  std::string error;
  EXPECT_TRUE(puzzleHeadlessPlayer::ParseInput(
      puzzleData::GetPuzzleCode(player.result().code, puzzleData::answerCode), actions, &error))
      << error;
  return actions;
}

void Open(puzzleHeadlessPlayer& player, const std::string& file) {
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = file;
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());
}

void PlayRange(puzzleHeadlessPlayer& player, const std::vector<std::string>& actions, size_t from,
               size_t to) {
  player.PlayInput(std::vector<std::string>(actions.begin() + from, actions.begin() + to));
}

class EveryStage : public testing::TestWithParam<std::string> {};

TEST_P(EveryStage, RestoredSnapshotPlaysOnAsTheGameDoes) {
  // The game itself: the first part, a pause until the turn is quiet, the rest.
  Played reference;
  std::vector<std::string> actions;
  size_t n = 0;
  {
    puzzleHeadlessPlayer player;
    ASSERT_NO_FATAL_FAILURE(Open(player, GetParam()));
    actions = Solution(player);
    ASSERT_GE(actions.size(), 3u);
    n = actions.size() / 2;
    PlayRange(player, actions, 0, n);
    ASSERT_TRUE(player.Settle());
    player.onTurn = [&](int, uint64_t hash) { reference.hashes.push_back(hash); };
    PlayRange(player, actions, n, actions.size());
    reference.result = player.result();
  }
  // The same, but the game moves on past the snapshot and is put back.
  Played restored;
  {
    puzzleHeadlessPlayer player;
    ASSERT_NO_FATAL_FAILURE(Open(player, GetParam()));
    PlayRange(player, actions, 0, n);
    turnSnapshot snapshot;
    ASSERT_TRUE(player.Settle(&snapshot));
    PlayRange(player, actions, n, actions.size() - 1);
    ASSERT_FALSE(player.GoalReached()) << "the solution clears before its last action";
    std::string error;
    ASSERT_TRUE(player.Restore(snapshot, &error)) << error;
    // Put back exactly: nothing is left running, and a new snapshot is the same value.
    EXPECT_EQ(player.manager()->playCondition, puzzleManager::canAction);
    turnSnapshot again;
    ASSERT_TRUE(player.Capture(again, &error)) << error;
    EXPECT_EQ(again, snapshot);
    player.onTurn = [&](int, uint64_t hash) { restored.hashes.push_back(hash); };
    PlayRange(player, actions, n, actions.size());
    restored.result = player.result();
  }
  EXPECT_EQ(restored.hashes, reference.hashes);
  const auto& a = reference.result;
  const auto& b = restored.result;
  EXPECT_EQ(b.cleared, a.cleared);
  EXPECT_EQ(b.perfect, a.perfect);
  EXPECT_EQ(b.step, a.step);
  EXPECT_EQ(b.playCode, a.playCode);
  EXPECT_EQ(b.circuits, a.circuits);
  EXPECT_EQ(b.waterLevel, a.waterLevel);
  ASSERT_EQ(b.chara.size(), a.chara.size());
  for (size_t i = 0; i < a.chara.size(); ++i) {
    EXPECT_EQ(b.chara[i].pos, a.chara[i].pos) << "character " << i;
    EXPECT_EQ(b.chara[i].onBlockName, a.chara[i].onBlockName) << "character " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryStage, testing::ValuesIn(StageFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return fs::path(info.param).stem().string();
                         });

std::string StagePath(const std::string& code) {
  return std::string(KOLU_SOURCE_DIR) + "/content/stages/" + code + ".stage";
}

// The hash is of the rule state: a change of character and back changes the
// play code, not the state the rest of the attempt plays from.
TEST(TurnSnapshot, RuleHashLeavesOutThePlayCode) {
  puzzleHeadlessPlayer player;
  ASSERT_NO_FATAL_FAILURE(Open(player, StagePath("a10_EVENT")));
  turnSnapshot before, after;
  ASSERT_TRUE(player.Settle(&before));
  ASSERT_TRUE(player.Act("cc"));
  ASSERT_TRUE(player.Act("cc"));
  ASSERT_TRUE(player.Settle(&after));
  EXPECT_NE(after, before);
  EXPECT_EQ(after.playCode, "cc,cc,");
  EXPECT_EQ(after.RuleHash(), before.RuleHash());
  ASSERT_TRUE(player.Act("mr"));
  ASSERT_TRUE(player.Settle(&after));
  EXPECT_NE(after.RuleHash(), before.RuleHash());
}

TEST(TurnSnapshot, RefusesAnotherStageAndDamagedSnapshots) {
  turnSnapshot other;
  {
    puzzleHeadlessPlayer player;
    ASSERT_NO_FATAL_FAILURE(Open(player, StagePath("a1")));
    ASSERT_TRUE(player.Settle(&other));
  }
  puzzleHeadlessPlayer player;
  ASSERT_NO_FATAL_FAILURE(Open(player, StagePath("a0")));
  turnSnapshot good;
  ASSERT_TRUE(player.Settle(&good));
  ASSERT_TRUE(player.Act("mr"));
  ASSERT_TRUE(player.Settle());
  turnSnapshot now;
  ASSERT_TRUE(player.Capture(now));

  std::string error;
  EXPECT_FALSE(player.Restore(other, &error));
  EXPECT_NE(error.find("stage a1"), std::string::npos) << error;

  turnSnapshot flipped = good;
  flipped.rule[flipped.rule.size() / 2] ^= 1;
  EXPECT_FALSE(player.Restore(flipped, &error));
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;

  // Consistent but cut short: the walk runs out of data.
  turnSnapshot cut = good;
  cut.rule.resize(cut.rule.size() / 2);
  cut.checksum = cut.ComputeChecksum();
  EXPECT_FALSE(player.Restore(cut, &error));
  EXPECT_NE(error.find("does not fit"), std::string::npos) << error;

  // Nothing changed by the refusals.
  turnSnapshot still;
  ASSERT_TRUE(player.Capture(still));
  EXPECT_EQ(still, now);
  ASSERT_TRUE(player.Restore(good, &error)) << error;
  ASSERT_TRUE(player.Capture(still));
  EXPECT_EQ(still, good);
}

}  // namespace
