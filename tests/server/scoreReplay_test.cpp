// kolu-rankd re-plays every stage score it is sent, over loopback: real clears
// are kept with their step counts; a wrong count, a code that does not clear,
// a "Perfect" above the target and a malformed or overlong code are refused
// with the reason, and nothing of them is stored.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "rankServerFixture.h"
#include "stage/puzzleData.h"

namespace {

using ranktest::Json;

// Steps of the world-0 built-in solutions (all perfect).
const std::pair<int, int> kWorld0Steps[] = {{0, 18}, {1, 17}, {2, 15}, {3, 51}, {4, 60},
                                            {5, 38}, {6, 80}, {7, 66}, {8, 77}, {9, 98}};

class ScoreReplayTest : public ranktest::RankServerTest {
 protected:
  static rankd::Limits Generous() {
    rankd::Limits l;
    l.addressBurst = l.playerBurst = 1e9;
    return l;
  }
  static std::string Solution(int stage) {
    return puzzleData::GetPuzzleCode(puzzleData::GetPuzzleInfo(stage, puzzleData::getPuzzleCode),
                                     puzzleData::answerCode);
  }
  static std::string Sheet(int stage) { return "stage_" + std::to_string(stage); }
  httplib::Result Post(const std::string& sheet, const std::string& name, const Json& score,
                       const std::string& id = "p1") {
    return Form(
        "saveScore", sheet,
        Json{{"id", id}, {"name", name}, {"score", score}, {"orderBy", "ASC"}, {"rnum", 5}}.dump());
  }
  std::string Ranking(const std::string& sheet) {
    auto r = Form("getRanking", sheet, R"({"orderBy":"ASC","rnum":5})");
    return r ? r->body : httplib::to_string(r.error());
  }
};

TEST_F(ScoreReplayTest, World0SolutionsAreKeptWithTheirStepCounts) {
  Start(Generous());
  for (auto [stage, steps] : kWorld0Steps) {
    const std::string name = "Perfect:" + Solution(stage);
    auto r = Post(Sheet(stage), name, steps);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, Json::array({{{"id", "p1"}, {"name", name}, {"score", steps}}}).dump())
        << "stage " << stage;
  }
}

TEST_F(ScoreReplayTest, FalseScoresAreRefusedWithTheReasonAndStoreNothing) {
  Start(Generous());
  const std::string a0 = Solution(0);  // 18 actions, 18 steps, target 20
  std::string overlong = "Clear:";
  for (int i = 0; i < 73; ++i) overlong += "mf,";
  struct Case {
    std::string sheet, name;
    Json score;
    std::string complaint;
  } cases[] = {
      {"stage_0", "Perfect:" + a0, 17, "posted 17 steps, the code takes 18"},
      {"stage_0", "Perfect:" + a0, 19, "posted 19 steps, the code takes 18"},
      {"stage_0", "Perfect:mf,mf,", 2, "play code does not clear stage 0"},
      {"stage_0", "Perfect:", 0, "play code does not clear stage 0"},
      {"stage_0", "Perfect:" + a0 + ",mb,", 18, "goes on after it clears stage 0"},
      {"stage_0", "Perfect:" + a0, 25, "posted as \"Perfect\" with 25 steps, but the target"},
      {"stage_0", "Clear:" + a0, 18, "posted as \"Clear\" with 18 steps"},
      {"stage_0", "Perfect:mf,xx,mr,", 3, "malformed: action 1"},
      {"stage_0", "Perfect:mf,,mr", 2, "malformed: action 1"},
      {"stage_0", "Great:" + a0, 18, "must be \"Perfect:\" or \"Clear:\""},
      {"stage_0", "Perfect:" + a0, 18.5, "whole number"},
      {"stage_0", "Perfect:" + a0, -1, "whole number"},
      {"stage_0", "Perfect:" + a0, 1e300, "whole number"},
      {"stage_0", overlong, 73, "73 actions, more than the 72 accepted for stage 0"},
      // Table names ignore case: so does the choice of the stage.
      {"STAGE_0", "Perfect:mf,", 1, "play code does not clear stage 0"},
      {"stage_12", "Perfect:mf,", 1, "play code does not clear stage 12"},
  };
  for (const Case& c : cases) {
    ExpectError(Post(c.sheet, c.name, c.score), 200, c.complaint);
  }
  EXPECT_EQ(Ranking("stage_0"), "[]");
  EXPECT_EQ(Ranking("stage_12"), "[]");
  // The login ranking is not re-played.
  auto r = Post("login", "12,3", 4);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, R"([{"id":"p1","name":"12,3","score":4}])");
}

TEST_F(ScoreReplayTest, AReplayPastItsFrameBudgetIsRefused) {
  rankd::Limits limits = Generous();
  limits.replayStartFrames = 200;  // the stage takes input after about 130
  limits.replayFramesPerAction = 1;
  Start(limits);
  ExpectError(Post("stage_0", "Perfect:" + Solution(0), 18), 200,
              "the re-play of the play code ran past 218 frames");
  EXPECT_EQ(Ranking("stage_0"), "[]");
}

// The game's own post of a clear (kolu-stage play, as the game sends it) is kept.
TEST_F(ScoreReplayTest, TheGamesOwnClearIsKept) {
  Start(Generous());
  const std::string command = std::string(KOLU_BINARY_DIR) +
                              "/tools/kolu-stage play --stage 0 --autoplay --ranking-url "
                              "http://127.0.0.1:" +
                              std::to_string(port_) + "/ >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const Json list = Json::parse(Ranking("stage_0"));
  ASSERT_EQ(list.size(), 1u) << list.dump();
  EXPECT_EQ(list[0]["score"], 18);
  EXPECT_EQ(list[0]["name"], "Perfect:" + Solution(0) + ",");
}

}  // namespace
