// Headless platform services: the seeded random source, the clock and links.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/platform/url.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Reference outputs of xoshiro256** seeded through splitmix64, scaled to floats:
// these must never change, or recorded runs stop repeating.
TEST(RandomTest, SequenceMatchesTheReferenceGenerator) {
  Random::InitState(0);
  const float seed0[] = {0.6012630462646484f, 0.7477741241455078f, 0.10301996022462845f,
                         0.41658905148506165f, 0.7329968214035034f};
  // The comparison is exact, not within a tolerance, so even a change in how the raw output is
  // rounded to a float shows here.
  for (float expected : seed0) EXPECT_EQ(Random::value(), expected);

  Random::InitState(42);
  const float seed42[] = {0.08386296778917313f, 0.37898024916648865f, 0.6800434589385986f};
  for (float expected : seed42) EXPECT_EQ(Random::value(), expected);

  Random::InitState(42);
  const int ints[] = {242, -398, -491, -307, -24, 84};
  for (int expected : ints) EXPECT_EQ(Random::Range(-500, 500), expected);
}

TEST(RandomTest, SameSeedRepeatsAndOtherSeedsDiffer) {
  // Seeds the source itself and then mixes the three kinds of draw, 150 values in all, so equal
  // lists mean that the seed alone fixes the sequence across kinds.
  auto draw = [](uint64_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(Random::value());
      out.push_back(static_cast<float>(Random::Range(0, 1000)));
      out.push_back(Random::Range(-2.0f, 2.0f));
    }
    return out;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
}

TEST(RandomTest, IntRangeExcludesMaxAndCoversEveryValueEvenly) {
  Random::InitState(1);
  std::vector<int> counts(10, 0);
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) {
    const int v = Random::Range(0, 10);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 10);
    ++counts[v];
  }
  // Each of the ten values is expected 10000 times, give or take 1000. The fixed seed makes the
  // counts the same on every run, so this cannot fail by chance.
  for (int c : counts) EXPECT_NEAR(c, draws / 10, draws / 100) << "uneven spread";
}

TEST(RandomTest, IntRangeEdges) {
  Random::InitState(3);
  // An empty or reversed int range gives its lower argument: both (5, 5) and (5, 2) return 5.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Random::Range(-4, -3), -4);
    // The span here is 4294967295, which does not fit a signed 32-bit int, so max - min must not
    // be computed as one.
    const int wide = Random::Range(INT32_MIN, INT32_MAX);  // span beyond int
    EXPECT_LT(wide, INT32_MAX);
  }
}

TEST(RandomTest, FloatValuesStayInsideInclusiveRanges) {
  // Unlike the int form, the float form may return its upper bound, and reversed bounds are taken
  // as the same interval: (2, 1) gives values from 1 to 2.
  Random::InitState(9);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    const float r = Random::Range(0.1f, 0.3f);
    ASSERT_GE(r, 0.1f);
    ASSERT_LE(r, 0.3f);
    const float reversed = Random::Range(2.0f, 1.0f);
    ASSERT_GE(reversed, 1.0f);
    ASSERT_LE(reversed, 2.0f);
  }
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, GuidsAreVersion4TextAndDoNotDisturbTheSeededSequence) {
  // 8-4-4-4-12 lower-case hex, version nibble 4, variant 8 to b.
  auto wellFormed = [](const std::string& g) {
    // The length is checked first, because the loop and the reads at 14 and 19 below rely on 36
    // characters being there.
    if (g.size() != 36) return false;
    for (size_t i = 0; i < g.size(); ++i) {
      const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
      const bool hex = (g[i] >= '0' && g[i] <= '9') || (g[i] >= 'a' && g[i] <= 'f');
      if (dash ? g[i] != '-' : !hex) return false;
    }
    // Index 14 opens the third group and holds the version; index 19 opens the fourth and holds
    // the variant.
    return g[14] == '4' && std::string("89ab").find(g[19]) != std::string::npos;
  };
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string guid = Random::NewGuid();
    EXPECT_TRUE(wellFormed(guid)) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 1000u);

  // Draws the first value after seed 5 with and without a guid in between. Equal values show that
  // NewGuid takes nothing from the seeded sequence.
  Random::InitState(5);
  const float first = Random::value();
  Random::InitState(5);
  Random::NewGuid();
  EXPECT_EQ(Random::value(), first);
}

TEST(ClockTest, FixedValueOverridesUntilCleared) {
  const LocalDateTime fixed{2024, 3, 5, 9, 7, 2};
  Clock::SetFixed(fixed);
  EXPECT_EQ(Clock::Now(), fixed);
  Clock::ClearFixed();

  // The second may tick over while Now runs, so the system time is read on both sides and a match
  // with either reading is accepted.
  const std::time_t before = std::time(nullptr);
  const LocalDateTime now = Clock::Now();
  const std::time_t after = std::time(nullptr);
  auto local = [](std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    // The C struct counts years from 1900 and months from 0, so both are shifted to calendar
    // values.
    return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                         tm.tm_hour,        tm.tm_min,     tm.tm_sec};
  };
  EXPECT_TRUE(now == local(before) || now == local(after));
}

// Headless mode is the default here, so that no test opens a real browser by accident. A test that
// needs the handler switches it off, and TearDown switches it on again even if an assertion ended
// the test early.
class UrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Url::SetHeadless(true);
    Log::Capture(true);
  }
  void TearDown() override {
    Url::SetHeadless(true);
    Log::Capture(false);
  }
};

TEST_F(UrlTest, OnlyWebAndMailLinksAreAccepted) {
  struct Case {
    std::string url;
    bool accepted;
  };
  const Case cases[] = {
      {"https://example.com/app?id=1&x=%E3%81%82", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"mailto:someone@example.com", true},
      {"https://example.com/$(touch${IFS}x);'&", true},  // harmless: no shell sees it
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"example.com", false},
      {"https://", false},
      {"mailto:", false},
      {"", false},
      {"--help", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nrm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Opens a known good link first, so that a refused one can be seen to leave LastOpened
    // untouched. The capture is then started afresh, otherwise a "refused" line from an earlier
    // case would count against this one.
    Url::Open("https://marker.example/");
    Log::Capture(true);
    EXPECT_EQ(Url::Open(c.url), c.accepted);
    EXPECT_EQ(Url::LastOpened(), c.accepted ? c.url : "https://marker.example/");
    EXPECT_EQ(Log::CapturedContains("refused"), !c.accepted);
  }
}

// The handler gets the link as one argument, byte for byte.
TEST_F(UrlTest, HandlerIsStartedWithoutAShell) {
  const fs::path dir = fs::path(testing::TempDir()) / ("kolu_url_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path out = dir / "args.txt";
  {
    std::ofstream script(dir / "xdg-open");
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\n"
           << "mv '" << out.string() << ".tmp' '" << out.string() << "'\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The folder goes in front of the old PATH, so the script is found before any installed xdg-open
  // while it can still find mv itself.
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

  // A shell reading this link would run the touch and create the file pwned, whose absence is
  // checked at the end.
  const std::string url =
      "https://example.com/?q=$(touch${IFS}" + (dir / "pwned").string() + ");'\"&";
  Url::SetHeadless(false);
  EXPECT_TRUE(Url::Open(url));
  // Open does not wait for the handler to finish, so the result is polled for, up to 200 times 50
  // ms, or about ten seconds.
  for (int i = 0; i < 200 && !fs::exists(out); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  setenv("PATH", oldPath.c_str(), 1);

  std::ifstream in(out);
  std::string count, arg;
  std::getline(in, count);
  std::getline(in, arg);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(arg, url);
  EXPECT_FALSE(fs::exists(dir / "pwned"));
  fs::remove_all(dir);
}

TEST_F(UrlTest, MissingHandlerIsReportedNotHidden) {
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // With a PATH that names only a missing folder the lookup of xdg-open must fail, and Open has to
  // return false as well as log it.
  setenv("PATH", "/nonexistent-kolu-dir", 1);
  Url::SetHeadless(false);
  EXPECT_FALSE(Url::Open("https://example.com/"));
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_TRUE(Log::CapturedContains("cannot start xdg-open"));
}

}  // namespace
