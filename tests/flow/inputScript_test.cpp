// Input scripts: what a line may say, errors that name the file, line and
// fault, and taps that reach buttons by position and by name.
#include "core/inputScript.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/sceneManager.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/ui/canvas.h"
#include "flowTestSupport.h"
#include "templates/ui/uiKit.h"
#include "tests/support/toolRun.h"

namespace {

using flowTest::FlowTest;

// Checks input scripts on three levels. The parse tests call inputScript::Parse on short texts and
// look at the steps or the error text it hands back. The InputScriptRun tests step a bare canvas
// with one button frame by frame and feed the engine's time to Advance, so a step fires once its
// time has come. The GameRun tests start the real program on a data folder of their own and judge
// it by its exit status, its log and its save file. Within one GameRun test the data folder stays
// between launches, so a second launch sees what the first one saved.
TEST(InputScriptParse, ReadsTapsByPositionAndNameAndSceneChecks) {
  std::string error;
  auto s = inputScript::Parse(
      "# start\n\n1.5 tap 270 480  # the middle\n2 tap name:startButton\n2 expect scene x\n",
      "a.txt", &error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->steps().size(), 3u);
  EXPECT_EQ(s->steps()[0].kind, inputScript::Step::Kind::tapAt);
  EXPECT_EQ(s->steps()[0].position, eng::Vec2(270, 480));
  EXPECT_EQ(s->steps()[0].line, 3);
  EXPECT_EQ(s->steps()[1].name, "startButton");
  EXPECT_EQ(s->steps()[2].kind, inputScript::Step::Kind::expectScene);
  // The end time is the time of the last step. Two steps may share a time, as both do here at 2.
  EXPECT_DOUBLE_EQ(s->endTime(), 2);
}

TEST(InputScriptParse, ErrorsNameTheLineAndWhatIsWrong) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"soon tap 1 2", "a.txt:1: \"soon\" is not a time"},
      {"-1 tap 1 2", "a.txt:1: \"-1\" is not a time"},
      {"1", "a.txt:1: a time needs a command"},
      {"1 tap", "a.txt:1: tap wants \"X Y\""},
      {"1 tap 10", "a.txt:1: tap wants \"X Y\""},
      {"1 tap ten 20", "a.txt:1: tap wants two pixel positions"},
      {"1 tap name:", "a.txt:1: \"name:\" needs an object name"},
      {"# ok\n2 tap 1 2\n1 tap 3 4", "a.txt:3: time 1 is before the line above"},
      {"1 expect stage x", "a.txt:1: expect wants \"scene NAME\""},
      {"1 jump 3", "a.txt:1: unknown command \"jump\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(inputScript::Parse(c.text, "a.txt", &error)) << c.text;
    // rfind from position 0 makes this a prefix test: the message must start with the expected
    // text but may go on with more detail.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << " -> " << error;
  }
  // A file that can't be read has no line to blame, so the message carries just the path.
  std::string error;
  EXPECT_FALSE(inputScript::Load("/nonexistent/script.txt", &error));
  EXPECT_EQ(error, "/nonexistent/script.txt: cannot be read");
}

class InputScriptRun : public FlowTest {
 protected:
  int presses = 0;
  void SetUp() override {
    // The base set-up resets the game state, so it has to come before the canvas is made.
    FlowTest::SetUp();
    eng::Object* canvas = eng::Object::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();  // one unit per pixel
    // Top-left quarter of the 540 x 960 screen.
    uiKit::TextButton("goButton", canvas, "go", {0, 1}, {200, 100}, {100, -50})
        ->onClick.AddListener([this] { ++presses; });
  }
  bool Run(inputScript& s, float seconds) {
    // Each frame is stepped first and its time is then given to the script. The first step that
    // fails ends the run, which leaves failure() describing that step.
    for (float t = 0; t < seconds; t += eng::Time::FixedFrameTime()) {
      Frame();
      if (!s.Advance(eng::Time::unscaledTime())) return false;
    }
    return true;
  }
};

TEST_F(InputScriptRun, TapsReachButtonsByPositionFromTheTopLeftAndByName) {
  std::string error;
  // Script positions count down from the top, so 50,20 lies inside the 200 x 100 button in the top
  // left corner and 400,900 lies far below it. With the later tap by name that makes two presses.
  auto s =
      inputScript::Parse("0.1 tap 50 20\n0.1 tap 400 900\n0.3 tap name:goButton\n", "t", &error);
  ASSERT_TRUE(s) << error;
  EXPECT_TRUE(Run(*s, 0.5f));
  EXPECT_EQ(presses, 2) << "the tap far from the button misses it";
  EXPECT_TRUE(s->finished());
}

TEST_F(InputScriptRun, MissingObjectsAndWrongScenesFailTheRunByName) {
  std::string error;
  auto s = inputScript::Parse("0.1 tap name:nothingHere\n", "t", &error);
  ASSERT_TRUE(s);
  EXPECT_FALSE(Run(*s, 0.3f));
  // No scene is loaded in this fixture, so the engine's open scene goes by the name "untitled".
  EXPECT_EQ(s->failure(),
            "t:1: no UI object named \"nothingHere\" is active in scene \"untitled\"");
  auto e = inputScript::Parse("0.1 expect scene titleScene\n", "t", &error);
  EXPECT_FALSE(Run(*e, 0.3f));
  EXPECT_EQ(e->failure(), "t:1: expected scene \"titleScene\", but \"untitled\" is open");
}

// The game program itself, headless, on a fresh data folder.
class GameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders, and
    // the removal below clears what an earlier process with the same id may have left.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("kolu_flow_e2e_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  ToolRun Kolu(const std::string& script) {
    const auto file = dir_ / "script.txt";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the program opens the file.
    std::ofstream(file) << script;
    return RunTool(std::string("ASAN_OPTIONS=detect_leaks=0 ") + KOLU_GAME_TOOL +
                   " --headless --data-dir " + (dir_ / "data").string() + " --input-script " +
                   file.string() + " > " + (dir_ / "out.txt").string());
  }
  std::string Output() const {
    std::ifstream in(dir_ / "data" / "kolu.log");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir_;
};

TEST_F(GameRun, FreshInstallTapsFromTheTitleToTheOpeningThenToTheStageSelect) {
  const std::string& movie = sceneManager::SCENE_NAME_CODE_movieScene_movie0_opening;
  const std::string& select = sceneManager::SCENE_NAME_CODE_stageSelectScene;
  // The tap at 1.5 s starts a scene change behind a cover that takes one second, so the movie
  // scene is open by about 2.5 s and the check at 3.0 s has room to spare.
  ToolRun r = Kolu("0.5 expect scene titleScene\n1.5 tap name:startButton\n3.0 expect scene " +
                   movie + "\n");
  EXPECT_EQ(r.status, 0) << Output();
  EXPECT_NE(Output().find("input script: tap at 270,750 (startButton)"), std::string::npos);
  {
    // The block closes this handle on the save file before the program is started on it again.
    std::string message;
    auto store = eng::SqlitePrefs::Open((dir_ / "data" / "save.sqlite").string(), &message);
    int seen = 0;
    ASSERT_TRUE(store && store->GetInt(saveData::SAVE_DATA_CODE_isLookMovie0_Opening, seen));
    EXPECT_EQ(seen, 1);
  }
  // The same data folder now says the opening was seen, so the same tap leads straight to the
  // stage select.
  r = Kolu("1.5 tap name:startButton\n3.0 expect scene " + select + "\n");
  EXPECT_EQ(r.status, 0) << Output();
}

TEST_F(GameRun, AScriptErrorStopsTheProgramWithTheReason) {
  ToolRun r = Kolu("1 tap name:noSuchButton\n");
  // Status 1 means a step failed while the game ran; status 2, further down, means the script did
  // not parse.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(Output().find("no UI object named \"noSuchButton\" is active in scene \"titleScene\""),
            std::string::npos);
  r = Kolu("1 tap 1\n");
  EXPECT_EQ(r.status, 2) << "a bad script is refused before the game starts";
}

}  // namespace
