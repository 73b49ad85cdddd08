// The log file: timed lines, a repeated line written once with its count, and
// rotation at its size limit with two old files kept.
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Checks the log file as it stands on disk: the tests open a log in a folder of their own, write
// through the static eng::Log, close it and read the files back. The logger is shared by the whole
// process, so the fixture silences the console before a test, then closes the file and sets the
// console to info afterwards. Closing comes before reading, so the tests look at a finished file.
class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    eng::Log::SetConsoleLevel(eng::Log::Level::off);
  }
  void TearDown() override {
    eng::Log::CloseFile();
    eng::Log::SetConsoleLevel(eng::Log::Level::info);
    fs::remove_all(dir_);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_ = fs::path(::testing::TempDir()) / ("kolu_log_" + std::to_string(getpid()));
  fs::path file_ = dir_ / "kolu.log";
};

TEST_F(LogFileTest, LinesAreTimedAndARepeatedLineIsWrittenOnceWithItsCount) {
  ASSERT_TRUE(eng::Log::OpenFile(file_.string()));
  // The first of the 100 equal lines is written as it is and the other 99 are only counted. The
  // different line "next" ends the run, so the count stands between the two.
  for (int i = 0; i < 100; ++i) eng::Log::Error("write of \"k\" failed");
  eng::Log::Info("next");
  eng::Log::Debug("the file keeps info and up");
  eng::Log::CloseFile();
  const std::string text = Read(file_);
  const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[(\w+)\] (.*))");
  std::istringstream lines(text);
  std::vector<std::string> got;
  for (std::string l; std::getline(lines, l);) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(l, m, line)) << l;
    got.push_back(m[1].str() + " " + m[2].str());
  }
  EXPECT_EQ(got,
            (std::vector<std::string>{"error write of \"k\" failed",
                                      "error (the line before came 99 more times)", "info next"}));
}

TEST_F(LogFileTest, TheFileIsRotatedAtItsLimitKeepingTwoOldFiles) {
  ASSERT_TRUE(eng::Log::OpenFile(file_.string()));
  const std::string payload(1000, 'x');
  // The leading number makes neighbouring lines differ; equal lines would be folded into one count
  // and the file would never reach its limit.
  for (int i = 0; i < 4 * 1100; ++i) eng::Log::Info(std::to_string(i) + payload);
  eng::Log::CloseFile();
  for (const char* name : {"kolu.log", "kolu.log.1", "kolu.log.2"}) {
    ASSERT_TRUE(fs::exists(dir_ / name)) << name;
    EXPECT_LE(fs::file_size(dir_ / name), static_cast<uintmax_t>(eng::Log::kMaxFileBytes)) << name;
  }
  EXPECT_FALSE(fs::exists(dir_ / "kolu.log.3"));
  EXPECT_NE(Read(file_).find(std::to_string(4 * 1100 - 1) + payload), std::string::npos)
      << "the newest line is in the current file";
}

}  // namespace
