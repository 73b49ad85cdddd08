// Pictures of a decorated field in four worlds, drawn under Xvfb into a
// 640 x 480 target and written to the build folder (deco-<world>.png): not
// blank, and the world's own plant, wood and ornament colours show.
#include <gtest/gtest.h>

#include <set>

#include "content/templates/block/deco/decoStyle.h"
#include "decoStage.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "glSession.h"
#include "tests/support/pictureCheck.h"

namespace {

// Renders one decorated scene per world through a camera that draws into a texture, reads the
// pixels back and judges them by colour statistics, not against a stored picture. A World row
// supplies the scene's name, the palette's index and the sky colour, so one test body serves the
// whole table. The scene has to be open before the light and camera are added, and frames run
// before the picture is drawn, so that the decorations have been built.
struct World {
  const char* name;
  int index;
  eng::Color sky;
};

// gtest finds this by argument-dependent lookup and prints the world's name for a parameter
// instead of its raw bytes.
void PrintTo(const World& world, std::ostream* out) {
  *out << world.name;
}

class DecoPicture : public decoStage, public ::testing::WithParamInterface<World> {
 protected:
  void SetUp() override {
    std::string why;
    if (!kolu_test::GlSession::Ensure(&why)) GTEST_SKIP() << "no GL: " << why;
  }
};

TEST_P(DecoPicture, DecoratedFieldShowsTheWorldsColours) {
  const World& world = GetParam();
  Open(std::string("deco_show_") + world.name);
  // A fatal assertion inside Open returns from Open alone, so the test must look for it before
  // building on the scene.
  if (HasFatalFailure()) return;
  eng::Object* sun = eng::Object::Create("Directional Light");
  sun->SetEulerAngles({50, -35, 0});
  sun->AddComponent<eng::Light>();
  eng::Object* eye = eng::Object::Create("deco camera");
  eye->SetPosition({-3.2f, 6.2f, -4.6f});
  eye->LookAt({2, 0.9f, 2});
  auto* camera = eye->AddComponent<eng::Camera>();
  camera->fieldOfView = 42;
  camera->clearColor = world.sky;
  camera->targetTexture = eng::Texture::CreateRenderTarget(640, 480);
  player.RunFrames(40);
  eng::Renderer::RenderFrame();
  const eng::Bitmap image = eng::Renderer::ReadTexture(*camera->targetTexture);
  ASSERT_EQ(image.width(), 640);
  const std::string file = std::string(KOLU_BINARY_DIR) + "/deco-" + world.name + ".png";
  std::string error;
  // Written before the colour checks, so a picture that fails them can still be looked at.
  EXPECT_TRUE(image.WritePng(file, &error)) << error;

  EXPECT_GT(DistinctColours(image), 150u) << file << " looks flat";
  const decoStyle::Palette& palette = decoStyle::Of(world.index);
  float share = 0;
  for (const eng::Color& c :
       {palette.leaf, palette.leafLight, palette.leafDark, palette.trunk, palette.accent}) {
    // The five shares are added up, so one plentiful colour can carry the check while another is
    // absent.
    share += ShareOf(image, c, 0.025f);
  }
  EXPECT_GT(share, 0.01f) << file << " lacks the world's decoration colours";
}

INSTANTIATE_TEST_SUITE_P(Worlds, DecoPicture,
                         ::testing::Values(World{"purpleDream", 0, {0.78f, 0.72f, 0.92f}},
                                           World{"greenForest", 1, {0.72f, 0.88f, 0.96f}},
                                           World{"cobaltBeach", 5, {0.62f, 0.84f, 0.98f}},
                                           World{"bronzeMine", 6, {0.32f, 0.26f, 0.22f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
