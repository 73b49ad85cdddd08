// Build settings: the embedded defaults, a user file and the environment.
#include "core/gameSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace {

// Checks how the build settings are layered: embedded defaults first, then a JSON file in the
// user's configuration directory, then an environment variable for the ranking address. SetUp
// points XDG_CONFIG_HOME at a temporary directory named after the process, so Load() picks up what
// WriteUserFile puts there and not the settings of whoever runs the tests. The log is captured
// because a refused setting shows as a log line next to an unchanged value. The environment and
// the directory outlive a test object, so TearDown removes both.
class GameSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("kolu_settings_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "kolu");
    setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    // An address inherited from the shell would win over the defaults and the user file alike.
    unsetenv("KOLU_RANKING_URL");
    eng::Log::Capture(true);
  }
  void TearDown() override {
    eng::Log::Capture(false);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("KOLU_RANKING_URL");
    std::filesystem::remove_all(dir_);
  }
  void WriteUserFile(const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a following Load() reads it.
    std::ofstream(dir_ / "kolu" / "settings.json") << text;
  }
  std::filesystem::path dir_;
};

TEST_F(GameSettingsTest, BuiltInDefaults) {
  gameSettings s = gameSettings::Load();
  EXPECT_EQ(s.ranking.AppURL, "");
  EXPECT_TRUE(eng::Log::CapturedContains("online ranking is off"));
  ASSERT_EQ(s.ranking.RankingRequestSettings.size(), 76u);
  EXPECT_EQ(s.ranking.RankingRequestSettings[12],
            (RankingRequestSetting{"stage_12", 100, OrderBy::ASC}));
  // 76 entries give indexes 0 to 75, so the login ranking is the last one. It sorts descending,
  // unlike the stage entry above.
  EXPECT_EQ(s.ranking.RankingRequestSettings[75],
            (RankingRequestSetting{"login", 100, OrderBy::DESC}));
  EXPECT_EQ(s.debugAccessCode, "40721186");
}

TEST_F(GameSettingsTest, UserFileAndEnvironmentOverride) {
  WriteUserFile(R"({"rankingAppUrl": "https://example.org/exec", "debugAccessCode": "12345678",
                   "storeLinks": {"android": "https://play.example/kolu"}})");
  gameSettings s = gameSettings::Load();
  EXPECT_EQ(s.ranking.AppURL, "https://example.org/exec");
  EXPECT_EQ(s.debugAccessCode, "12345678");
  EXPECT_EQ(s.storeLink_android, "https://play.example/kolu");
  EXPECT_EQ(s.ranking.RankingRequestSettings.size(), 76u);  // untouched fields keep the defaults
  EXPECT_FALSE(eng::Log::CapturedContains("online ranking is off"));

  setenv("KOLU_RANKING_URL", "http://127.0.0.1:8787/", 1);
  EXPECT_EQ(gameSettings::Load().ranking.AppURL, "http://127.0.0.1:8787/");
  // A refused variable falls back to the next layer down, here the user file's address, not to the
  // empty built-in one.
  setenv("KOLU_RANKING_URL", "file:///etc/passwd", 1);
  EXPECT_EQ(gameSettings::Load().ranking.AppURL, "https://example.org/exec");
  EXPECT_TRUE(eng::Log::CapturedContains("KOLU_RANKING_URL"));
}

TEST_F(GameSettingsTest, BadFilesAreNamedAndChangeNothing) {
  // A valid array of 76 entries, the smallest length accepted. Cases below cut off its closing
  // bracket and append one bad entry, so the length check passes and the complaint must name index
  // 76.
  const std::string many = [] {
    std::string r = "[";
    for (int i = 0; i < 76; ++i) r += std::string(i ? "," : "") + R"({"name": "s", "number": 5})";
    return r + "]";
  }();
  struct Case {
    std::string text;
    std::string complaint;
  } cases[] = {
      {"{\"debugAccessCode\": \"1234\"", "is not valid JSON"},
      {"[1]", "the top level must be an object"},
      {R"({"debugAcessCode": "12345678"})", "unknown field \"debugAcessCode\""},
      {R"({"debugAccessCode": "1234567a"})", "eight decimal digits"},
      {R"({"rankingAppUrl": "ftp://x"})", "http:// or https://"},
      {R"({"rankings": [{"name": "a"}]})", "at least 76 entries"},
      {R"({"rankings": )" + many.substr(0, many.size() - 1) + R"(,{"name": "a b"}]})",
       "rankings[76].name"},
      {R"({"rankings": )" + many.substr(0, many.size() - 1) + R"(,{"name": "a", "number": 0}]})",
       "rankings[76].number"},
      {R"({"rankings": )" + many.substr(0, many.size() - 1) +
           R"(,{"name": "a", "orderBy": "UP"}]})",
       "rankings[76].orderBy"},
      {R"({"storeLinks": {"iPhone": 3}})", "storeLinks.iPhone"},
      // A good field next to a bad one is not applied either.
      {R"({"debugAccessCode": "11111111", "rankingAppUrl": 5})",
       "\"rankingAppUrl\" must be a text"},
  };
  const gameSettings defaults = gameSettings::Load();
  for (const Case& c : cases) {
    // Each case expects the same path in the log, so the capture starts anew to keep an earlier
    // case's line from satisfying the check.
    eng::Log::Capture(true);
    gameSettings s = defaults;
    // The text is passed in directly; the path only serves to name the source in the messages.
    EXPECT_FALSE(gameSettings::ApplyJson(c.text, "/home/me/settings.json", s)) << c.text;
    EXPECT_EQ(s.debugAccessCode, defaults.debugAccessCode) << c.text;
    EXPECT_EQ(s.ranking, defaults.ranking) << c.text;
    EXPECT_TRUE(eng::Log::CapturedContains("/home/me/settings.json")) << c.text;
    EXPECT_TRUE(eng::Log::CapturedContains(c.complaint)) << c.text;
  }

  WriteUserFile("{ not json");
  eng::Log::Capture(true);
  EXPECT_EQ(gameSettings::Load().debugAccessCode, "40721186");
  EXPECT_TRUE(eng::Log::CapturedContains((dir_ / "kolu" / "settings.json").string()));
}

}  // namespace
