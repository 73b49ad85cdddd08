// Pictures of a small garden in every terrain theme, drawn with the GL
// renderer under the render tests' private Xvfb. Each must show the ground in
// its theme's colour. With KOLU_TERRAIN_SHOTS=DIR set the pictures are also
// written there as terrain-<theme>.png.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "blocks/terrain/point_stage.h"
#include "content/templates/block/terrain/terrainPalette.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "glSession.h"
#include "stageTestScene.h"

namespace {

// Rows from far (z = 3) to near (z = -3), x from -3 to 3, one layer per height.
const char* const kGarden[][7] = {
    {".#####.", "#######", "#######", "###.###", "#######", "#######", ".##.##."},
    {"...###.", "...###.", "....##.", ".......", "#......", "##.....", "......."},
    {"....##.", "....#..", ".......", ".......", ".......", ".......", "......."},
};

// Writes the stage text for one theme, which goes into both the stage's code and every point. In
// layer 1, the first row "...###." fills x = 0, 1 and 2 at z = 3, since column 0 is x = -3.
std::string GardenFile(const std::string& theme) {
  std::string text = "code ter_picture_" + theme + "\ntarget 1\nsolution mf\n";
  text += "legend # point_stage stageType=" + theme + "\n";
  for (int y = 0; y < 3; ++y) {
    text += "layer " + std::to_string(y) + " -3 3\n";
    // Starting from a std::string is needed because two char pointers cannot be added.
    for (const char* row : kGarden[y]) text += std::string("|") + row + "\n";
  }
  // A lone cell floating beside the plateau.
  text += "point point_stage -2 2 -1 stageType=" + theme + "\n";
  return text;
}

// Share of pixels whose hue matches `c` (brightness aside).
double ShareOfHue(const eng::Bitmap& b, const eng::Color& c) {
  // Dividing by the channel sum removes brightness: (200, 100, 100) and (100, 50, 50) both give
  // (0.5, 0.25, 0.25). The colour asked for must therefore not be black.
  const float sum = c.r + c.g + c.b;
  const float want[3] = {c.r / sum, c.g / sum, c.b / sum};
  int hits = 0;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const uint8_t* p = b.at(x, y);
      const float s = static_cast<float>(p[0] + p[1] + p[2]);
      // In very dark pixels one step of a channel shifts the ratio a lot, so they cannot match,
      // though they still count in the total below.
      if (s < 30) continue;
      float d = 0;
      // The worst channel decides, so all three have to be within the tolerance.
      for (int i = 0; i < 3; ++i) d = std::max(d, std::abs(p[i] / s - want[i]));
      if (d < 0.035f) ++hits;
    }
  }
  return static_cast<double>(hits) / (b.width() * b.height());
}

// Adds a theme index as parameter to the stage fixture.
class TerrainPicture : public StageScene, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    std::string why;
    // GTEST_SKIP returns from SetUp, so without GL the stage scene is not set up and the test body
    // does not run.
    if (!kolu_test::GlSession::Ensure(&why)) GTEST_SKIP() << "terrain pictures skipped: " << why;
    StageScene::SetUp();
  }
};

TEST_P(TerrainPicture, GardenShowsTheThemeColour) {
  const int theme = GetParam();
  const std::string name = point_stage::kTypeNames[theme];
  const std::string path = std::string(KOLU_BINARY_DIR) + "/ter_picture_" + name + ".stage";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before RegisterFile reads it.
  std::ofstream(path) << GardenFile(name);
  std::vector<stageFile::Error> errors;
  std::string code;
  ASSERT_TRUE(stageFile::RegisterFile(path, errors, &code))
      << (errors.empty() ? "" : errors[0].Text());
  stageCreateManager::layoutOverride = code;
  // Seeded before the build so that a theme gives the same garden in each run.
  eng::Random::InitState(11);
  creator->Start_FromPuzzleManager();

  const terrainPalette& palette = terrainPalette::Of(theme);
  const auto target = eng::Texture::CreateRenderTarget(960, 640);
  eng::Object* camera = eng::Object::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->SetPosition({9.5f, 9.0f, -10.5f});
  camera->LookAt({0, 0.6f, 0});
  auto* cam = camera->AddComponent<eng::Camera>();
  cam->fieldOfView = 34;
  // The picture is drawn into this texture, and ReadTexture fetches it from there after the frame.
  cam->targetTexture = target;
  // A pale sky of the theme's colour; a night sky for dark themes.
  const eng::Color top = palette.gradationTop;
  // Dark means that the channels average below 0.5.
  const bool night = top.r + top.g + top.b < 1.5f;
  // The day sky mixes in part of the theme's colour: a white top gives (0.95, 0.95, 0.98).
  cam->clearColor =
      night ? eng::Color(0.05f, 0.05f, 0.12f)
            : eng::Color(0.55f + top.r * 0.4f, 0.6f + top.g * 0.35f, 0.68f + top.b * 0.3f);
  // AddComponent returns the light, so object() steps back to its owner to set the angles.
  eng::Object::Create("Directional Light")
      ->AddComponent<eng::Light>()
      ->object()
      ->SetEulerAngles({48, -35, 0});

  // The stage is built over several frames; drawing sooner could miss blocks.
  eng::Engine::RunFrames(30);
  eng::Renderer::RenderFrame();
  const eng::Bitmap picture = eng::Renderer::ReadTexture(*target);
  ASSERT_EQ(picture.width(), 960);
  if (const char* dir = std::getenv("KOLU_TERRAIN_SHOTS")) {
    std::string error;
    EXPECT_TRUE(picture.WritePng(std::string(dir) + "/terrain-" + name + ".png", &error)) << error;
  }
  // Mesh themes are coloured by the gradient and the other kinds by their grass, so the colour to
  // look for depends on the kind.
  const eng::Color ground =
      palette.blockKind == terrainPalette::kind::mesh ? palette.gradationCenter : palette.grass;
  // Of 614,400 pixels, more than 12,288 must have the ground's hue.
  EXPECT_GT(ShareOfHue(picture, ground), 0.02) << name << ": too little of the ground colour";
  // An empty picture would be nearly all clear colour, which the first check alone misses when sky
  // and ground have a similar hue.
  EXPECT_LT(ShareOfHue(picture, cam->clearColor), 0.9) << name << ": the garden is missing";
}

// Range leaves out its end, so the indices run from 0 to kTypeCount - 1. The theme's name becomes
// the test's suffix, for which gtest accepts letters, digits and underscores and requires unique
// names.
INSTANTIATE_TEST_SUITE_P(Themes, TerrainPicture, ::testing::Range(0, point_stage::kTypeCount),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(point_stage::kTypeNames[i.param]);
                         });

}  // namespace
