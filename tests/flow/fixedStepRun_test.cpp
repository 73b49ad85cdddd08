// One fixed step everywhere: the same input script played headless and in a
// real window (under a private Xvfb, drawn by llvmpipe at whatever speed it
// manages) gives the same world hash after every turn. The browser's leg of
// the same check is in tests/web.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/playCode.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"
#include "tests/support/toolRun.h"
#include "tests/support/xvfb.h"

namespace {

class FixedStepRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("kolu_fixed_step_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs kolu (`run` "headless" or "windowed") on stage 0 for `frames`
  // steps; answers the turn hash lines.
  std::vector<std::string> Run(const std::string& run, const std::string& script, int frames) {
    const auto hashes = dir_ / (run + ".txt");
    const ToolRun r =
        RunTool(std::string("ASAN_OPTIONS=detect_leaks=0 ") + KOLU_GAME_TOOL +
                (run == "headless" ? " --headless" : "") +
                " --stage 0 --no-sound --window 270x480 --data-dir " + (dir_ / run).string() +
                " --input-script " + script + " --turn-hashes " + hashes.string() + " --frames " +
                std::to_string(frames));
    EXPECT_EQ(r.status, 0) << run;
    std::vector<std::string> lines;
    std::ifstream in(hashes);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::filesystem::path dir_;
};

TEST_F(FixedStepRun, HeadlessAndWindowedGiveTheSameTurnHashes) {
  std::string why;
  if (!kolu_test::StartXvfb(&why)) GTEST_SKIP() << why;
  // The first eight actions of stage 0's solution, tapped on the move pad.
  stageFile::RegisterEmbeddedStages();
  std::vector<playCode::Action> actions;
  ASSERT_TRUE(playCode::Parse(puzzleData::GetPuzzleCode("a0", puzzleData::answerCode), actions));
  ASSERT_GE(actions.size(), 8u);
  const char* const kPad[4] = {"forward", "back", "right", "left"};
  std::ostringstream text;
  for (int i = 0; i < 8; ++i) {
    ASSERT_EQ(actions[i].kind, playCode::Action::move);
    text << 3.0 + 0.5 * i << " tap name:moveButton/buttonSET/" << kPad[actions[i].direction]
         << "\n";
  }
  const std::string script = (dir_ / "a0.txt").string();
  std::ofstream(script) << text.str();
  const int frames = 60 * 8;  // past the last tap by a second

  const std::vector<std::string> headless = Run("headless", script, frames);
  EXPECT_EQ(headless.size(), 8u) << "one hash per move";
  // LIBGL: the software renderer, the same on every machine.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  const std::vector<std::string> windowed = Run("windowed", script, frames);
  EXPECT_EQ(windowed, headless);
}

}  // namespace
