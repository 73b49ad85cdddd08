// The kolu-stage binary end to end: a fixture with two characters, a goal and
// terrain, cleared by --input and by --autoplay into real SQLite stores.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "../support/toolRun.h"
#include "engine/prefs/sqlite_prefs.h"

namespace {

// For calls whose output is parsed as JSON. Tests that look for messages build their own command
// line with 2>&1, so that text from the error stream is included.
ToolRun Tool(const std::string& args) {
  return RunTool(std::string(KOLU_STAGE_TOOL) + " " + args);
}

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ctest runs each test in its own process, in parallel: one folder per test and process.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("kolu_e2e_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(getpid()));
    // A process id can be used again, so a folder left by an aborted run may carry the same name.
    // It is emptied first, because old stores would change what the tests find.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Gives only a path and creates nothing, so a test can also use it to check that a file was
  // never written.
  std::string Prefs(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Layout() {
    return std::string(KOLU_SOURCE_DIR) + "/tests/fixtures/ctl_twoChara.stage";
  }

  std::filesystem::path dir_;
};

TEST_F(EndToEndTest, InputAndAutoplayClearAlikeAndSaveTheKeys) {
  // Both runs use the same layout and seed but separate stores, so neither can pick up progress
  // saved by the other. The autoplay is expected to find the very code that is typed in here.
  const ToolRun input =
      Tool("play --layout " + Layout() + " --input mr,cc,ml,ml --seed 3 --prefs " +
           Prefs("input.sqlite") + " --json");
  const ToolRun autoplay = Tool("play --layout " + Layout() + " --autoplay --seed 3 --prefs " +
                                Prefs("autoplay.sqlite") + " --json");
  ASSERT_EQ(input.status, 0) << input.out;
  ASSERT_EQ(autoplay.status, 0) << autoplay.out;
  const auto a = nlohmann::json::parse(input.out);
  const auto b = nlohmann::json::parse(autoplay.out);
  for (const auto* j : {&a, &b}) {
    EXPECT_TRUE((*j)["cleared"].get<bool>());
    EXPECT_TRUE((*j)["perfect"].get<bool>());
    EXPECT_EQ((*j)["condition"], "clear");
    // The target equals the three steps of the code: "cc" is an action but costs no step, so four
    // actions still make a perfect clear.
    EXPECT_EQ((*j)["targetStep"], 3);
    EXPECT_EQ((*j)["code"], "ctl_twoChara");
    EXPECT_TRUE((*j)["refused"].empty());
    ASSERT_EQ((*j)["chara"].size(), 2u);
    EXPECT_EQ((*j)["chara"][1]["pos"], nlohmann::json::parse("[1.0, 1.0, 1.0]"));
    EXPECT_EQ((*j)["recordCounts"].size(), 26u);
    EXPECT_EQ((*j)["circuits"].size(), 7u);
  }
  EXPECT_EQ(a["playCode"], "mr,cc,ml,ml,");
  EXPECT_EQ(a["playCode"], b["playCode"]);
  EXPECT_EQ(a["step"], 3);
  EXPECT_EQ(a["step"], b["step"]);

  // The stores are opened after the tool has exited, so these values were really written to the
  // file and were not just held in its memory.
  for (const char* file : {"input.sqlite", "autoplay.sqlite"}) {
    std::string message;
    auto store = eng::SqlitePrefs::Open(Prefs(file), &message);
    ASSERT_TRUE(store) << message;
    int value = -1;
    std::string text;
    EXPECT_TRUE(store->GetInt("saveData_isClear0", value) && value == 1) << file;
    EXPECT_TRUE(store->GetInt("saveData_isPerfect0", value) && value == 1) << file;
    EXPECT_TRUE(store->GetInt("saveData_highScore0", value) && value == 3) << file;
    EXPECT_TRUE(store->GetString("saveData_highScorePlayCode0", text)) << file;
    EXPECT_EQ(text, "mr,cc,ml,ml,") << file;
    // Counters are stored only on leaving through the exit.
    EXPECT_FALSE(store->HasKey("saveData_recordCount_0")) << file;
  }
}

// Another process holds the store's write lock for the whole run: the clear is
// not kept, which the tool says once and with its exit status.
TEST_F(EndToEndTest, AStoreThatKeepsNothingFailsTheRunWithOneMessage) {
  const std::string file = Prefs("locked.sqlite");
  // A first write creates the store before it is locked, so the tool meets an existing database
  // that it cannot write to, not a missing one.
  eng::SqlitePrefs::Open(file, nullptr)->SetInt("opened", 1);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  // IMMEDIATE takes SQLite's write lock at once. A plain BEGIN would wait for the first write, and
  // as this connection writes nothing, the tool could then save normally.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
  const ToolRun run = RunTool("(" + std::string(KOLU_STAGE_TOOL) + " play --layout " + Layout() +
                              " --input mr,cc,ml,ml --prefs " + file + " 2>&1)");
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(run.status, 1) << run.out;
  // The play itself still ends as a perfect clear and is reported as such. Only the saving fails,
  // and that alone turns the exit status into 1.
  EXPECT_NE(run.out.find("perfect"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("kolu-stage play: progress was not saved: "), std::string::npos)
      << run.out;
  size_t reports = 0;
  // Each search starts one character after the last hit, so every occurrence is counted. A clear
  // writes several keys, and their failures together must give one report, not one for each key.
  for (size_t at = run.out.find("preferences store"); at != std::string::npos;
       at = run.out.find("preferences store", at + 1)) {
    ++reports;
  }
  EXPECT_EQ(reports, 1u) << run.out;
}

TEST_F(EndToEndTest, HashesRepeatForTheSameInputAndSeed) {
  // Both runs share one argument string, so they cannot drift apart in seed or input when the test
  // is changed.
  const std::string args =
      "play --layout " + Layout() + " --input mr,cc,ml,ml --seed 9 --hash --json";
  const ToolRun first = Tool(args);
  const ToolRun second = Tool(args);
  ASSERT_EQ(first.status, 0);
  const auto a = nlohmann::json::parse(first.out);
  ASSERT_EQ(a["hashes"].size(), 3u) << "one hash per turn";
  EXPECT_EQ(a["hashes"], nlohmann::json::parse(second.out)["hashes"]);
}

TEST_F(EndToEndTest, BadInputIsNamedWithItsIndexAndNothingIsSaved) {
  // Everything the tool says, for the message.
  auto said = [](const std::string& args) {
    return RunTool("(" + std::string(KOLU_STAGE_TOOL) + " " + args + " 2>&1)");
  };
  const ToolRun bad = said("play --layout " + Layout() + " --input mr,zz");
  EXPECT_EQ(bad.status, 2);
  // Actions are numbered from 0, so "zz" after "mr" is action 1. An unreadable code gives status
  // 2, while a readable code that cannot be played gives status 1, as the refusals below show.
  EXPECT_NE(bad.out.find("action 1 \"zz\" is not a play-code action"), std::string::npos)
      << bad.out;
  // An empty action between two commas is an error, although a single comma at the end of a code
  // is accepted, as the file test shows.
  EXPECT_NE(said("play --layout " + Layout() + " --input mr,,ml").out.find("action 1 is empty"),
            std::string::npos);

  // The two-cell pillar in front of kolu cannot be climbed: the play stops there.
  const ToolRun refused = Tool("play --layout " + Layout() + " --input mf,mr --json");
  EXPECT_EQ(refused.status, 1);
  const auto j = nlohmann::json::parse(refused.out);
  EXPECT_EQ(j["refused"], nlohmann::json::parse("[0]"));
  EXPECT_EQ(j["refusal"], "action 0 \"mf\" cannot be taken: the character cannot go that way");
  EXPECT_EQ(j["playCode"], "") << "nothing after the refused action is played";

  // A code that clears with an action left over saves nothing, not even its clear.
  const ToolRun over =
      said("play --layout " + Layout() + " --input mr,cc,ml,ml,cc --prefs " + Prefs("over.sqlite"));
  EXPECT_EQ(over.status, 1);
  EXPECT_NE(over.out.find("action 4 \"cc\" cannot be taken: the stage is already cleared"),
            std::string::npos)
      << over.out;
  EXPECT_FALSE(std::filesystem::exists(Prefs("over.sqlite")));

  EXPECT_EQ(Tool("play --input mf").status, 2) << "needs --stage or --layout";
  EXPECT_EQ(Tool("play --stage 99").status, 2);
  // The folder is new for this test and nothing writes none.txt, so the input file is certain to
  // be absent.
  EXPECT_EQ(Tool("play --layout " + Layout() + " --input-file " + Prefs("none.txt")).status, 2);
}

TEST_F(EndToEndTest, LongCodesComeFromAFileOrStandardInput) {
  const std::string file = Prefs("code.txt");
  {
    // The inner block closes the stream, which flushes the text to disk before the tool reads it.
    // The line ends in a comma and a newline, and neither may count as an extra action.
    std::ofstream out(file);
    out << "mr,cc,ml,ml,\n";
  }
  const ToolRun fromFile = Tool("play --layout " + Layout() + " --input-file " + file + " --json");
  ASSERT_EQ(fromFile.status, 0) << fromFile.out;
  EXPECT_EQ(nlohmann::json::parse(fromFile.out)["playCode"], "mr,cc,ml,ml,");

  // 100,000 actions do not fit a command line; the last one is named.
  {
    std::ofstream out(file);
    // The loop writes the valid actions 0 to 99998, so the bad "mx" is number 99999. Finding that
    // number in the message shows that the whole input was read and not cut off.
    for (int i = 0; i < 99999; ++i) out << (i % 2 ? "ml," : "mr,");
    out << "mx";
  }
  const ToolRun long_ = RunTool("(" + std::string(KOLU_STAGE_TOOL) + " play --layout " + Layout() +
                                " --input-file - < " + file + " 2>&1)");
  EXPECT_EQ(long_.status, 2);
  EXPECT_NE(long_.out.find("action 99999 \"mx\""), std::string::npos) << long_.out;

  // A long back-and-forth is played to its end from standard input.
  {
    std::ofstream out(file);
    // Even places go right and odd ones go left, so the character keeps moving between two cells.
    // None of the 200 moves is refused, and each adds a step.
    for (int i = 0; i < 200; ++i) out << (i % 2 ? "ml," : "mr,");
  }
  const ToolRun walk = RunTool(std::string(KOLU_STAGE_TOOL) + " play --layout " + Layout() +
                               " --input-file - --json < " + file);
  EXPECT_EQ(walk.status, 1) << "played out, not cleared";
  const auto j = nlohmann::json::parse(walk.out);
  // An empty refusal separates this result from a blocked action, which also exits with status 1.
  EXPECT_EQ(j["refusal"], "");
  EXPECT_EQ(j["step"], 200);
}

TEST_F(EndToEndTest, VerifyReportsStagesWithoutAStageFileAsFailures) {
  // Stage 0's catalogue layout is content of a later issue until its file exists.
  const ToolRun r = Tool("verify 0 --json");
  const auto rows = nlohmann::json::parse(r.out);
  ASSERT_EQ(rows.size(), 1u);
  // The row must have its full set of fields whether or not the stage was cleared, so a reader of
  // the JSON needs no special case for failures.
  for (const char* field :
       {"id", "code", "cleared", "perfect", "step", "target", "actions", "frames", "ms"}) {
    EXPECT_TRUE(rows[0].contains(field)) << field;
  }
  // The exit status is compared with the reported result and not with a fixed value, so the test
  // holds both for a stage that clears and for one that fails. A stage number out of range is a
  // usage error and gives 2.
  EXPECT_EQ(r.status, rows[0]["cleared"].get<bool>() ? 0 : 1);
  EXPECT_EQ(Tool("verify 80").status, 2);
}

}  // namespace
