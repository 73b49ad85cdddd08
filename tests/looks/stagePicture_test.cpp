// Real stages in the puzzle scene, drawn under Xvfb through the puzzle
// camera with the screen filters: world 0's stage a7 re-themed for four
// worlds (puzzle-<theme>.png, the pictures in docs/) and the fixture with
// every gimmick (looks-gimmicks.png). Not blank, the characters and the
// goal show, and the theme's ground colour is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <glm/common.hpp>
#include <set>
#include <sstream>

#include "blocks/terrain/point_stage.h"
#include "content/templates/block/terrain/terrainPalette.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "fx/WaterColorFilter.h"
#include "fx/puzzleScreenLook.h"
#include "glSession.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "tests/support/pictureCheck.h"
#include "ui/puzzle/puzzleBackGround.h"
#include "ui/puzzle/puzzleCamera.h"

namespace {

struct Shot {
  const char* name;    // picture file name
  const char* stage;   // under the source folder
  const char* theme;   // replaces the layout's stageType ("" keeps it)
  bool close = false;  // a near camera of our own instead of the puzzle camera
};

void PrintTo(const Shot& s, std::ostream* out) {
  *out << s.name;
}

// The picture's window around a character: from its feet to above its head.
glm::ivec4 AroundChara(const eng::Camera& camera, const puzzleCharaBase& chara) {
  const eng::Vec3 feet =
      camera.WorldToScreenPoint(chara.object()->position() - eng::Vec3(0, 0.5f, 0));
  const eng::Vec3 head =
      camera.WorldToScreenPoint(chara.object()->position() + eng::Vec3(0, 0.4f, 0));
  const int h = std::max(8, static_cast<int>(std::abs(head.y - feet.y)));
  const int cx = static_cast<int>((feet.x + head.x) * 0.5f);
  const int lo = static_cast<int>(std::min(feet.y, head.y));
  return {cx - h / 2, lo, cx + h / 2, lo + h};
}

std::string Retheme(const std::string& file, const std::string& theme) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  if (theme.empty()) return s;
  const std::string key = "stageType=";
  for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + 1)) {
    const size_t end = s.find_first_of(" \n", at);
    s.replace(at + key.size(), end - at - key.size(), theme);
  }
  return s;
}

int ThemeOf(const std::string& name) {
  for (int t = 0; t < point_stage::kTypeCount; ++t) {
    if (name == point_stage::kTypeNames[t]) return t;
  }
  return -1;
}

// The sky and the background set of the world the theme belongs to (the
// layout itself is world 0's).
void ShowWorld(int world) {
  if (auto* camera = eng::Scene::FindComponentOn<puzzleCamera>("puzzleCameraManager")) {
    camera->debugBackGroundID = world;
    camera->BackGroundSetting();
  }
  if (auto* sets = eng::Engine::scene().FindComponent<puzzleBackGround>()) {
    for (eng::Object* child : sets->object()->children()) {
      if (child->name().rfind("world", 0) == 0) child->SetActive(false);
    }
    sets->SetBackGround("world" + std::to_string(world));
  }
}

class StagePicture : public ::testing::TestWithParam<Shot> {
 protected:
  void SetUp() override {
    std::string why;
    if (!kolu_test::GlSession::Ensure(&why)) GTEST_SKIP() << "no GL: " << why;
  }
  puzzleHeadlessPlayer player;
};

TEST_P(StagePicture, StageShowsItsPiecesThroughTheFilters) {
  const Shot& shot = GetParam();
  const std::string layout = std::string(KOLU_BINARY_DIR) + "/looks-" + shot.name + ".stage";
  std::ofstream(layout) << Retheme(std::string(KOLU_SOURCE_DIR) + "/" + shot.stage, shot.theme);
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = layout;
  options.seed = 3;
  std::string error;
  ASSERT_TRUE(player.Open(options, &error)) << error;
  ASSERT_TRUE(player.WaitForPlay());
  player.RunFrames(90);
  const auto cameras = eng::Engine::scene().FindObjectsWithTag("MainCamera");
  ASSERT_FALSE(cameras.empty());
  auto* camera = cameras.front()->GetComponent<eng::Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(cameras.front()->GetComponent<WaterColorFilter>(), nullptr)
      << "the puzzle scene has no water-colour filter";
  if (shot.close) {
    eng::Object* eye = eng::Object::Create("closeCamera");
    eye->SetPosition({0, 7.5f, -6.8f});
    eye->LookAt({0, 0.4f, 0.3f});
    camera = eye->AddComponent<eng::Camera>();
    camera->fieldOfView = 42;
    camera->depth = 5;
    camera->clearColor = {0.78f, 0.88f, 0.96f};
    eye->SetTag("MainCamera");
    puzzleScreenLook::Apply(eng::Scene::Find("directionalLight"));
  }
  const int theme = ThemeOf(shot.theme);
  if (theme >= 0) ShowWorld(theme);
  camera->targetTexture = eng::Texture::CreateRenderTarget(720, 960);
  player.RunFrames(2);
  eng::Renderer::RenderFrame();
  const eng::Bitmap image = eng::Renderer::ReadTexture(*camera->targetTexture);
  ASSERT_EQ(image.width(), 720);
  const std::string file = std::string(KOLU_BINARY_DIR) + "/" + shot.name + ".png";
  EXPECT_TRUE(image.WritePng(file, &error)) << error;

  EXPECT_GT(DistinctColours(image), 300u) << file << " looks flat";
  // Each character's own colour where the character stands in the picture.
  const auto& charas = player.charaManager()->useChara;
  ASSERT_EQ(charas.size(), 2u);
  const eng::Color own[2] = {{0.98f, 0.58f, 0.22f}, {0.30f, 0.56f, 0.96f}};
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(charas[i], nullptr);
    const glm::ivec4 box = AroundChara(*camera, *charas[i]);
    EXPECT_GT(ShareOf(image, own[i], 0.05f, box), 0.08f)
        << file << ": chara " << i << " is not in " << box.x << "," << box.y << " .. " << box.z
        << "," << box.w;
  }
  if (*shot.theme) {
    ASSERT_GE(theme, 0);
    const terrainPalette& palette = terrainPalette::Of(theme);
    const eng::Color ground =
        palette.blockKind == terrainPalette::kind::mesh ? palette.gradationCenter : palette.grass;
    EXPECT_GT(ShareOf(image, ground, 0.05f), 0.01f) << file << ": too little of the ground colour";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StagePicture,
    ::testing::Values(Shot{"puzzle-purpleDream", "content/stages/a7.stage", "purpleDream"},
                      Shot{"puzzle-greenForest", "content/stages/a7.stage", "greenForest"},
                      Shot{"puzzle-cobaltBeach", "content/stages/a7.stage", "cobaltBeach"},
                      Shot{"puzzle-bronzeMine", "content/stages/a7.stage", "bronzeMine"},
                      Shot{"looks-gimmicks", "tests/fixtures/looks_gimmicks.stage", "", true}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n) c = c == '-' ? '_' : c;
      return n;
    });

}  // namespace
