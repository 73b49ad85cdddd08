// The screen filters' passes as the renderer receives them: order, shaders,
// parameters, the light direction in the camera's axes, and the puzzle look.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/drawList.h"
#include "engine/render/shaders/shaderSource.h"
#include "fx/CameraRenderTexture.h"
#include "fx/ToneFilter.h"
#include "fx/WaterColorFilter.h"
#include "fx/fxNoiseTexture.h"
#include "fx/puzzleScreenLook.h"

namespace {

using eng::Engine;
using eng::Object;

// These tests draw nothing: they collect the draw list from the scene and inspect the filter
// passes in it.
class FxFilter : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset(); }
  void TearDown() override { Engine::Reset(); }
  // The passes the camera's pass carries this frame.
  static std::vector<eng::PostFilter> Passes() {
    // Reads only the first camera pass, so it suits scenes with one camera. A scene without passes
    // gives an empty vector instead of an invalid index.
    const eng::DrawList list = eng::DrawList::Collect(Engine::scene());
    return list.passes.empty() ? std::vector<eng::PostFilter>{} : list.passes[0].filters;
  }
};

// Looks a parameter up by name and returns its x component, which is enough for the scalar
// settings tested here.
float Param(const eng::PostFilter& f, const std::string& name) {
  for (const auto& [n, v] : f.params) {
    if (n == name) return v.x;
  }
  // A missing name is reported without ending the test. The -1 then usually fails the caller's
  // comparison as well, but this message says which parameter was absent.
  ADD_FAILURE() << "no parameter " << name << " on " << f.shader;
  return -1;
}

// Runs with 0 to 3 papers, so the pass count must follow the list: 2 + papers, with paper i at
// index 2 + i. The same component is reused, which shows that passes are built afresh from the
// current fields on collecting.
TEST_F(FxFilter, WaterColourRunsWobbleEdgeThenOnePassPerPaper) {
  Object* eye = Object::Create("eye");
  eye->AddComponent<eng::Camera>();
  auto* water = eye->AddComponent<WaterColorFilter>();
  water->wobbTex = fxNoiseTexture::Make(16, 2, 1, 1);
  water->wobbPower = 0.02f;
  water->edgePower = 4;
  for (int papers = 0; papers <= 3; ++papers) {
    water->paperDataset.clear();
    for (int i = 0; i < papers; ++i) {
      // Scale and power differ from paper to paper (1 and 0, 2 and 0.5, 3 and 1), so swapped or
      // repeated passes would be noticed.
      water->paperDataset.push_back({fxNoiseTexture::Make(16, 2, 1, i), 1.0f + i, 0.5f * i});
    }
    const auto passes = Passes();
    // Has to be an ASSERT, since the indexing below relies on this size.
    ASSERT_EQ(passes.size(), static_cast<size_t>(2 + papers));
    EXPECT_EQ(passes[0].shader, "fxWaterColorWobble");
    EXPECT_FLOAT_EQ(Param(passes[0], WaterColorFilter::PROP_WOBB_POWER), 0.02f);
    ASSERT_EQ(passes[0].textures.size(), 1u);
    EXPECT_EQ(passes[0].textures[0].first, WaterColorFilter::PROP_WOBB_TEX);
    EXPECT_EQ(passes[1].shader, "fxWaterColorEdge");
    EXPECT_FLOAT_EQ(Param(passes[1], WaterColorFilter::PROP_EDGE_POWER), 4);
    for (int i = 0; i < papers; ++i) {
      const eng::PostFilter& p = passes[2 + i];
      EXPECT_EQ(p.shader, "fxWaterColorPaper");
      EXPECT_FLOAT_EQ(Param(p, WaterColorFilter::PROP_PAPER_SCALE), 1.0f + i);
      EXPECT_FLOAT_EQ(Param(p, WaterColorFilter::PROP_PAPER_POWER), 0.5f * i);
      ASSERT_EQ(p.textures.size(), 1u);
      EXPECT_EQ(p.textures[0].second, water->paperDataset[i].paperTex);
    }
  }
  // Disabling the component must take out its fixed passes as well as the paper passes.
  water->SetEnabled(false);
  EXPECT_TRUE(Passes().empty());
}

TEST_F(FxFilter, FiltersRunInComponentOrderAfterTheCamerasOwnStack) {
  Object* eye = Object::Create("eye");
  eye->AddComponent<eng::Camera>();
  // A default PostFilter has the kind waterColor, which is how the stack's entry is recognised
  // below; the other two are told apart by shader name.
  eye->AddComponent<eng::PostFilterStack>()->filters = {eng::PostFilter{}};
  eye->AddComponent<ToneFilter>();
  eye->AddComponent<CameraRenderTexture>()->Mat = "copy";
  const auto passes = Passes();
  ASSERT_EQ(passes.size(), 3u);
  EXPECT_EQ(passes[0].kind, eng::PostFilter::Kind::waterColor);
  EXPECT_EQ(passes[1].shader, "fxLightTone");
  EXPECT_EQ(passes[2].shader, "copy");
}

// One camera and light orientation with the expected shader vector. When light is false a null
// object is passed and lightEuler plays no part.
struct LightCase {
  const char* name;
  eng::Vec3 cameraEuler, lightEuler;
  bool light;
  eng::Vec4 want;  // (-d.x, -d.y, d.z, 0)
};

class FxToneLight : public FxFilter, public ::testing::WithParamInterface<LightCase> {};

// LightDirFor is called directly with two plain objects, so neither a camera nor a light component
// is needed.
TEST_P(FxToneLight, LightDirectionIsTakenInTheCamerasAxes) {
  const LightCase& c = GetParam();
  Object* eye = Object::Create("eye");
  eye->SetEulerAngles(c.cameraEuler);
  Object* sun = Object::Create("sun");
  sun->SetEulerAngles(c.lightEuler);
  const eng::Vec4 got = ToneFilter::LightDirFor(*eye, c.light ? sun : nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.want[i], 1e-4f) << i;
}

// Without a light the direction is world +Z. For a camera turned 90 degrees to the right that
// points to its left, so d.x is -1 and the result is (1, 0, 0, 0). A light pitched by 90 degrees
// points down, d.y is -1, and the result has y = 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, FxToneLight,
    ::testing::Values(LightCase{"noLight", {0, 0, 0}, {}, false, {0, 0, 1, 0}},
                      LightCase{"noLightCameraTurnedRight", {0, 90, 0}, {}, false, {1, 0, 0, 0}},
                      LightCase{"lightFromAbove", {0, 0, 0}, {90, 0, 0}, true, {0, 1, 0, 0}},
                      LightCase{
                          "lightAlongCameraRight", {0, 0, 0}, {0, 90, 0}, true, {-1, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks the names the filters use by default against the engine's shader table, so a renamed
// shader shows here without any drawing. The last lookup proves that an unknown name does give
// null, without which the other checks would mean nothing.
TEST_F(FxFilter, EveryFilterShaderExistsInTheEngine) {
  for (int pass :
       {WaterColorFilter::PASS_WOBB, WaterColorFilter::PASS_EDGE, WaterColorFilter::PASS_PAPER}) {
    EXPECT_NE(eng::ShaderSource::Find(WaterColorFilter::PassShader("fxWaterColor", pass)), nullptr);
  }
  EXPECT_NE(eng::ShaderSource::Find(ToneFilter().filter), nullptr);
  EXPECT_NE(eng::ShaderSource::Find(CameraRenderTexture().Mat), nullptr);
  EXPECT_EQ(eng::ShaderSource::Find("fxNoSuchShader"), nullptr);
}

TEST_F(FxFilter, PuzzleLookPutsWaterColourThenToneOnTheMainCamera) {
  Object* sun = Object::Create("directionalLight");
  Object* eye = Object::Create("puzzleCamera");
  eye->SetTag("MainCamera");
  eye->AddComponent<eng::Camera>();
  Object* other = Object::Create("backCamera");
  // The lower depth puts this camera's pass first in the list, which is why the main camera's
  // filters are read from passes[1] below.
  other->AddComponent<eng::Camera>()->depth = -1;
  // Apply is given only the light. It has to find the camera by its tag, leave the other one alone
  // and hand the light on to the tone filter.
  puzzleScreenLook::Apply(sun);
  EXPECT_EQ(other->GetComponent<WaterColorFilter>(), nullptr);
  auto* tone = eye->GetComponent<ToneFilter>();
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(tone->dirLight, sun);
  const auto list = eng::DrawList::Collect(Engine::scene());
  ASSERT_EQ(list.passes.size(), 2u);
  const auto& passes = list.passes[1].filters;
  ASSERT_EQ(passes.size(), 5u);  // wobble, edge, two papers, tone
  EXPECT_EQ(passes.front().shader, "fxWaterColorWobble");
  EXPECT_EQ(passes.back().shader, "fxLightTone");
}

TEST(FxNoise, TilesWithoutASeamAndSpreadsItsValues) {
  const auto t = fxNoiseTexture::Make(64, 4, 2, 9);
  const eng::Bitmap& b = t->pixels();
  ASSERT_EQ(b.width(), 64);
  EXPECT_TRUE(t->repeat);
  // lo and hi start at the opposite ends so that the first pixel sets both; seam keeps the largest
  // jump found in any row.
  int lo = 255, hi = 0, seam = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      lo = std::min<int>(lo, b.at(x, y)[0]);
      hi = std::max<int>(hi, b.at(x, y)[0]);
    }
    // The last column flows into the first as neighbours inside do.
    seam = std::max(seam, std::abs(b.at(63, y)[0] - b.at(0, y)[0]));
  }
  // A range above 100 of 255 rules out a nearly flat grey, which would pass the seam check without
  // effort.
  EXPECT_GT(hi - lo, 100);
  EXPECT_LT(seam, 30);
}

}  // namespace
