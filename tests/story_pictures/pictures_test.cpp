// Every movie and the story scene drawn a few seconds in, as the program's
// screenshot does, at half the game's 540 x 960 (software GL draws every frame;
// a flat or black frame shows as well there): written to the build folder
// (story-<scene>.png) and never a flat or near-black frame.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "core/sceneManager.h"
#include "engine/platform/app.h"
#include "engine/platform/random.h"
#include "engine/platform/window.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/prefs.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "glSession.h"
#include "story/storyData.h"
#include "story/storyScript.h"

namespace {

struct Shot {
  std::string scene;
  int frames;
  const char* script;  // a story script to play instead of the shipped one
};

void PrintTo(const Shot& shot, std::ostream* out) {
  *out << shot.scene << "@" << shot.frames;
}

// One conversation line at once, to draw the window.
const char* const kTalk =
    "turn 0\ntrigger = タッチ\ncameraMoveToPos = 0.8,1.3,2.2\ncameraRotateToAngle = 14,160,0\n"
    "cameraZoom = 9\ncameraTransitionTime = 0.1\ntargetCast = kolu_casualWear\n"
    "castMoveToPos = 0.5,1.15,2.5,9999\nmessageType = 会話\nmessageFaceIcon = kolu/normal\n"
    "messageName[ja] = ？？？\nmessageName[en] = ???\nmessageName[zh] = ？？？\n"
    "messageText[ja] = はぁ、やっぱり今日もダメか。\nmessageText[en] = Sigh. No luck today "
    "either.\n"
    "messageText[zh] = 唉，今天果然还是不行。\n";

class StoryPicture : public ::testing::TestWithParam<Shot> {
 protected:
  void SetUp() override {
    std::string why;
    if (!kolu_test::GlSession::Ensure(&why)) GTEST_SKIP() << "no GL: " << why;
    // The program opens its own window for each picture.
    eng::Renderer::Use(nullptr);
    eng::Window::Close();
    eng::Prefs::Use(std::make_unique<eng::MemoryPrefs>());
    coreManager::ResetForTests();
    saveData::ResetForTests();
    eng::Random::InitState(3);
  }
  void TearDown() override { storyData::UseEmbeddedScript(); }
};

TEST_P(StoryPicture, IsDrawnWithItsColours) {
  const Shot& shot = GetParam();
  if (shot.script) {
    storyScript script;
    std::string error;
    ASSERT_TRUE(storyScript::Parse(shot.script, script, error)) << error;
    storyData::UseScript(script);
  }
  coreManager::jumpScene_To = shot.scene;
  eng::AppOptions options;
  options.startScene = shot.scene;
  options.width = 270;
  options.height = 480;
  options.frames = shot.frames;
  options.sound = false;
  options.screenshotFile = std::string(KOLU_BINARY_DIR) + "/story-" + shot.scene + "-" +
                           std::to_string(shot.frames) + ".png";
  ASSERT_EQ(eng::App::Run(options), 0);
  eng::Bitmap image;
  std::string error;
  ASSERT_TRUE(eng::Bitmap::ReadPng(options.screenshotFile, image, &error)) << error;
  std::set<uint32_t> colours;
  double light = 0;
  for (int y = 0; y < image.height(); y += 3) {
    for (int x = 0; x < image.width(); x += 3) {
      const uint8_t* p = image.at(x, y);
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
      light += p[0] + p[1] + p[2];
    }
  }
  EXPECT_GT(colours.size(), 120u) << options.screenshotFile << " looks flat";
  EXPECT_GT(light / (image.width() / 3 * (image.height() / 3)), 60)
      << options.screenshotFile << " is nearly black";
}

std::vector<Shot> Shots() {
  std::vector<Shot> shots = {
      {"storyScene", 200, nullptr}, {"storyScene", 240, kTalk}, {"storyScene", 960, nullptr}};
  for (const std::string* movie : sceneManager::MOVIE_SCENE_NAMES) {
    shots.push_back({*movie, 200, nullptr});
  }
  return shots;
}

INSTANTIATE_TEST_SUITE_P(Scenes, StoryPicture, ::testing::ValuesIn(Shots()), [](const auto& info) {
  std::string name = info.param.scene;
  if (info.param.script) name += "_talk";
  name += std::to_string(info.param.frames);
  return name;
});

}  // namespace
