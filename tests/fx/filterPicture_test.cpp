// The puzzle look drawn under Xvfb: a row of coloured blocks through the
// water-colour and tone filters against the same picture unfiltered.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "fx/puzzleScreenLook.h"
#include "glSession.h"

namespace {

using eng::Object;

class FxPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!kolu_test::GlSession::Ensure(&why)) GTEST_SKIP() << "no GL: " << why;
    eng::Engine::Reset();
  }
  void TearDown() override { eng::Engine::Reset(); }

  // Four blocks in red, green, blue and yellow under a sun; the main camera
  // draws into a 320 x 240 target.
  eng::Bitmap Draw(bool filtered) {
    eng::Engine::Reset();
    Object* sun = Object::Create("directionalLight");
    sun->SetEulerAngles({50, -30, 0});
    sun->AddComponent<eng::Light>();
    const eng::Color colours[] = {
        {0.9f, 0.2f, 0.2f}, {0.2f, 0.8f, 0.3f}, {0.2f, 0.4f, 0.95f}, {0.95f, 0.85f, 0.2f}};
    for (int i = 0; i < 4; ++i) {
      Object* block = Object::Create("block");
      block->SetPosition({static_cast<float>(i) * 1.3f - 2, 0, 0});
      block->AddComponent<eng::MeshFilter>(
          eng::Primitives::BevelBox(eng::Vec3(1), 0.1f, colours[i]));
      block->AddComponent<eng::MeshRenderer>();
    }
    Object* eye = Object::Create("puzzleCamera");
    eye->SetTag("MainCamera");
    eye->SetPosition({0, 3, -5});
    eye->LookAt({0, 0, 0});
    auto* camera = eye->AddComponent<eng::Camera>();
    camera->clearColor = {0.85f, 0.9f, 0.98f};
    camera->targetTexture = eng::Texture::CreateRenderTarget(320, 240);
    if (filtered) puzzleScreenLook::Apply(sun);
    eng::Engine::RunFrames(2);
    eng::Renderer::RenderFrame();
    return eng::Renderer::ReadTexture(*camera->targetTexture);
  }
};

// Pixels whose strongest channel is `channel` by a clear margin.
int Dominated(const eng::Bitmap& b, int channel) {
  int n = 0;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const uint8_t* p = b.at(x, y);
      const int others = std::max(p[(channel + 1) % 3], p[(channel + 2) % 3]);
      if (p[channel] > others + 40) ++n;
    }
  }
  return n;
}

TEST_F(FxPicture, FilteredPictureKeepsItsColoursAndLooksPainted) {
  const eng::Bitmap plain = Draw(false);
  const eng::Bitmap painted = Draw(true);
  ASSERT_EQ(painted.width(), 320);
  std::string error;
  EXPECT_TRUE(painted.WritePng(std::string(KOLU_BINARY_DIR) + "/fx-painted.png", &error)) << error;
  EXPECT_TRUE(plain.WritePng(std::string(KOLU_BINARY_DIR) + "/fx-plain.png", &error)) << error;
  // Still red, green and blue blocks.
  for (int channel = 0; channel < 3; ++channel) {
    EXPECT_GT(Dominated(painted, channel), 600) << "channel " << channel;
  }
  // Changed almost everywhere, but gently.
  double diff = 0;
  int changed = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      int d = 0;
      for (int c = 0; c < 3; ++c) d += std::abs(plain.at(x, y)[c] - painted.at(x, y)[c]);
      diff += d;
      changed += d > 3;
    }
  }
  const double pixels = plain.width() * plain.height();
  EXPECT_GT(changed / pixels, 0.5);
  EXPECT_GT(diff / pixels, 4.0);
  EXPECT_LT(diff / pixels, 60.0);
}

}  // namespace
