// Renderer behaviour on the GL backend: shader dialects, batching, render
// textures and screenshots.
#include "engine/render/renderer.h"

#include <cstring>
#include <string>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/glProgram.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitives.h"
#include "engine/render/shaders/shaderSource.h"
#include "engine/render/staticBatch.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "referencePicture.h"
#include "renderFixture.h"

namespace kolu_test {
namespace {

using namespace eng;

class RendererTest : public RenderFixture {};

// Goes through the extensions by index, because a core profile context no longer offers them as
// one string. The name must match in full.
bool HasExtension(const char* name) {
  GLint n = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &n);
  for (GLint i = 0; i < n; ++i) {
    if (std::string(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i))) == name) {
      return true;
    }
  }
  return false;
}

TEST_F(RendererTest, EveryShaderCompilesAsDesktopGlAndAsWebGl2) {
  // Without this extension the webGL2 half of the loop would fail for reasons that have nothing to
  // do with the shaders, so the test stops here.
  ASSERT_TRUE(HasExtension("GL_ARB_ES3_compatibility"))
      << "this GL cannot compile GLSL ES 3.00; the WebGL2 dialect is untested here";
  for (const ShaderSource& s : ShaderSource::All()) {
    for (ShaderDialect d : {ShaderDialect::desktopGL33, ShaderDialect::webGL2}) {
      // A new program for each pair keeps one build's state out of the next.
      GlProgram p;
      std::string error;
      EXPECT_TRUE(p.Build(s, d, &error)) << error;
    }
  }
}

TEST_F(RendererTest, BrokenShaderIsReportedWithItsNameAndStage) {
  // The vertex stage is valid and only the fragment stage uses an unknown name, so the error has
  // to name the fragment stage.
  const ShaderSource broken{"broken", "void main() { gl_Position = vec4(0.0); }",
                            "out vec4 c; void main() { c = undefinedThing; }"};
  GlProgram p;
  std::string error;
  EXPECT_FALSE(p.Build(broken, ShaderDialect::desktopGL33, &error));
  EXPECT_NE(error.find("broken"), std::string::npos) << error;
  EXPECT_NE(error.find("fragment"), std::string::npos) << error;
}

TEST_F(RendererTest, StaticBatchTurns400BlocksIntoAFewDrawCalls) {
  AddCamera({10, 14, -8}, {10, 0, 10}, 60);
  AddLight();
  Object* stage = Object::Create("stage");
  auto block = Primitives::BevelBox(Vec3(1), 0.08f);
  for (int i = 0; i < 400; ++i) {
    // The blocks form a 20 by 20 grid in x and z: block 57 stands at (17, 0, 2). They share one
    // mesh but cycle through three colours, so the batch has to keep colour per block.
    Object* b = AddMesh("block", block, Color(0.5f + (i % 3) * 0.2f, 0.7f, 0.5f),
                        {i % 20, 0, i / 20}, stage);
    // Blocks 0, 50 and so on up to 350 become transparent, 8 in all, which gives the batch its
    // second group.
    if (i % 50 == 0) b->GetComponent<MeshRenderer>()->materials[0].blend = Material::Blend::alpha;
  }
  // Drawn before Combine, as the unbatched picture and draw count to compare with.
  const Bitmap before = Draw();
  EXPECT_GE(Renderer::stats().drawCalls, 400);
  EXPECT_EQ(2, StaticBatch::Combine(stage));  // opaque and transparent
  const Bitmap after = Draw();
  EXPECT_LE(Renderer::stats().drawCalls, 3);
  // Same picture (the transparent blocks may sort differently).
  EXPECT_TRUE(MatchesReference(after, "staticBatch"));
  size_t differing = 0;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      // Only the green channel is compared; each pixel off by more than 24 adds one.
      differing += std::abs(before.at(x, y)[1] - after.at(x, y)[1]) > 24;
    }
  }
  // The division is in integers: 65536 / 100 is 655, so at most 654 pixels may differ.
  EXPECT_LT(differing, 256u * 256u / 100);
}

TEST_F(RendererTest, CameraDrawsIntoRenderTextureShownByRawImage) {
  auto target = Texture::CreateRenderTarget(64, 32);
  Object* off = AddCamera({0, 0, -3}, {0, 0, 0});
  off->GetComponent<Camera>()->targetTexture = target;
  off->GetComponent<Camera>()->clearColor = Color(1, 0, 0);
  off->GetComponent<Camera>()->depth = -1;
  Object* main = AddCamera({0, 0, -3}, {0, 0, 0});
  main->GetComponent<Camera>()->clearColor = Color(0, 0, 1);
  Object* canvas = AddCanvas();
  Object* shown = Object::Create("preview", canvas);
  // The preview is 128x64 with its centre at (64, 32), so it covers the corner up to (128, 64):
  // pixel (20, 20) lies inside and (200, 200) outside.
  RectTransform::Of(shown)->Place({0, 0}, {128, 64}, {64, 32});
  shown->AddComponent<RawImage>()->texture = target;
  // One frame is rendered, so the texture must be filled before the canvas shows it within that
  // same frame.
  const Bitmap screen = Draw();
  const Bitmap tex = Renderer::ReadTexture(*target);
  ASSERT_EQ(64, tex.width());
  ASSERT_EQ(32, tex.height());
  EXPECT_EQ(255, tex.at(10, 10)[0]);
  EXPECT_EQ(0, tex.at(10, 10)[2]);
  EXPECT_EQ(255, screen.at(20, 20)[0]);    // the preview, bottom-left
  EXPECT_EQ(255, screen.at(200, 200)[2]);  // the main camera's clear colour
  EXPECT_EQ(0, screen.at(200, 200)[0]);
}

TEST_F(RendererTest, ScreenshotWritesThePngThatWasDrawn) {
  AddCamera({0, 0, -3}, {0, 0, 0});
  AddMesh("box", Primitives::BevelBox(Vec3(1), 0.1f), Color(0.9f, 0.4f, 0.3f), {0, 0, 0});
  const Bitmap drawn = Draw();
  const std::string path = std::string(KOLU_BINARY_DIR) + "/render-screenshot-test.png";
  std::string error;
  // Nothing is drawn since Draw, so the file must hold the same frame.
  ASSERT_TRUE(Renderer::SaveScreenshot(path, &error)) << error;
  Bitmap read;
  ASSERT_TRUE(Bitmap::ReadPng(path, read, &error)) << error;
  ASSERT_EQ(drawn.width(), read.width());
  // PNG is lossless, so the bytes must match exactly, alpha included.
  EXPECT_EQ(0, std::memcmp(drawn.data(), read.data(), drawn.width() * drawn.height() * 4));
  // A failed write must return false and name the path in the error.
  EXPECT_FALSE(Renderer::SaveScreenshot("/nonexistent-dir/x.png", &error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

}  // namespace
}  // namespace kolu_test
