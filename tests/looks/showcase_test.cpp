// A close picture of the templates on a small floor under Xvfb, written to
// the build folder (looks-<name>.png): not blank, and each piece's own
// colours show (kolu's orange, sefi's blue, the goal's gold, circuit colours).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "glSession.h"
#include "tests/support/pictureCheck.h"

namespace {

using eng::Object;
using eng::Vec3;

// One template in the picture: its world position and its turn about the vertical axis in degrees.
// Rows may stop after yaw; an empty state then leaves the piece as it is after the warm-up frames.
struct Placed {
  const char* path;
  Vec3 cell;
  float yaw;
  const char* state = "";  // played on the piece's first animator, held at `at` seconds
  float at = 0;
};

// One picture: its pieces, the camera's place and aim, and the colours to look for. The name ends
// up in both the file name and the test name, so it must stay within letters, digits and
// underscores.
struct Showcase {
  const char* name;
  std::vector<Placed> pieces;
  Vec3 eye, target;
  std::vector<eng::Color> colours;  // each must cover a share of the picture
};

void PrintTo(const Showcase& s, std::ostream* out) {
  *out << s.name;
}

class LooksPicture : public ::testing::TestWithParam<Showcase> {
 protected:
  void SetUp() override {
    std::string why;
    // Without a GL session the case is skipped, and a skip in SetUp also keeps the test body from
    // running.
    if (!kolu_test::GlSession::Ensure(&why)) GTEST_SKIP() << "no GL: " << why;
    eng::Engine::Reset();
  }
  void TearDown() override { eng::Engine::Reset(); }
};

TEST_P(LooksPicture, PiecesShowTheirColours) {
  const Showcase& s = GetParam();
  Object* sun = Object::Create("directionalLight");
  sun->SetEulerAngles({50, -30, 0});
  sun->AddComponent<eng::Light>();
  // Being static, the tile mesh is built once and shared by the 5 * 4 = 20 floor pieces of every
  // case.
  static const auto tile =
      eng::Primitives::BevelBox(Vec3(1), 0.06f, eng::Color(0.86f, 0.84f, 0.8f));
  for (int x = -2; x <= 2; ++x) {
    for (int z = -1; z <= 2; ++z) {
      Object* floor = Object::Create("floor");
      // Unit tiles centred at y -1 have their tops at -0.5, the underside of the cells at height 0
      // where the pieces stand.
      floor->SetPosition({static_cast<float>(x), -1, static_cast<float>(z)});
      floor->AddComponent<eng::MeshFilter>(tile);
      floor->AddComponent<eng::MeshRenderer>();
      floor->AddComponent<eng::BoxCollider>(Vec3(0), Vec3(1));
    }
  }
  // Posing waits until the warm-up frames have run, since those would carry a clip past its chosen
  // moment. The pointers refer to the test parameter, which outlives the test body.
  std::vector<std::pair<eng::Animator*, const Placed*>> posed;
  for (const Placed& p : s.pieces) {
    Object* o = eng::Resources::Instantiate(p.path);
    ASSERT_NE(o, nullptr) << p.path;
    o->SetPosition(p.cell);
    o->SetEulerAngles({0, p.yaw, 0});
    if (*p.state) posed.push_back({o->GetComponentInChildren<eng::Animator>(), &p});
  }
  eng::Engine::RunFrames(30);
  for (const auto& [animator, p] : posed) {
    ASSERT_NE(animator, nullptr) << p->path;
    animator->speed = 0;
    animator->Play(p->state, -1, 0);
    // The speed is 1 only for this one Advance, so the clip moves exactly `at` seconds, 0.08 for
    // the running pose. Back at 0, it is not moved on by the frame that runs before the drawing.
    animator->speed = 1;
    animator->Advance(p->at);
    animator->speed = 0;  // held in that pose for the picture
  }
  Object* eye = Object::Create("camera");
  eye->SetTag("MainCamera");
  eye->SetPosition(s.eye);
  eye->LookAt(s.target);
  auto* camera = eye->AddComponent<eng::Camera>();
  camera->fieldOfView = 40;
  camera->clearColor = {0.80f, 0.88f, 0.98f};
  // Drawing into a texture fixes the picture at 640 x 480, whatever the window's size.
  camera->targetTexture = eng::Texture::CreateRenderTarget(640, 480);
  eng::Engine::RunFrames(1);
  eng::Renderer::RenderFrame();
  const eng::Bitmap image = eng::Renderer::ReadTexture(*camera->targetTexture);
  const std::string file = std::string(KOLU_BINARY_DIR) + "/looks-" + s.name + ".png";
  std::string error;
  // The picture is written before the colours are checked, so a failing case still leaves a file
  // to look at.
  EXPECT_TRUE(image.WritePng(file, &error)) << error;
  for (const eng::Color& c : s.colours) {
    // 0.002 of 640 * 480 pixels is about 614, so a few stray pixels of a colour do not pass.
    EXPECT_GT(ShareOf(image, c), 0.002f) << file << " lacks " << c.r << " " << c.g << " " << c.b;
  }
}

// "characters" and "backs" share one camera at z -2.6, and their yaws differ by half a turn (200
// and 20, 160 and -20), so the two pictures show opposite sides. "poses" moves the camera back to
// -3.6 to fit five pieces between x -1.6 and 1.6.
INSTANTIATE_TEST_SUITE_P(
    Pieces, LooksPicture,
    ::testing::Values(Showcase{"characters",
                               {{"chara/puzzleChara_kolu", {-0.6f, 0, 0}, 200},
                                {"chara/puzzleChara_sefi", {0.6f, 0, 0}, 160},
                                {"block/goal/block_goal_piece", {0, 0, 1.5f}, 0}},
                               {0, 1.3f, -2.6f},
                               {0, 0.1f, 0.3f},
                               {{0.98f, 0.58f, 0.22f}, {0.30f, 0.56f, 0.96f}, {1.0f, 0.86f, 0.4f}}},
                      Showcase{"backs",
                               {{"chara/puzzleChara_kolu", {-0.6f, 0, 0}, 20},
                                {"chara/puzzleChara_sefi", {0.6f, 0, 0}, -20}},
                               {0, 1.3f, -2.6f},
                               {0, 0.1f, 0.3f},
                               {{0.98f, 0.58f, 0.22f}, {0.30f, 0.56f, 0.96f}}},
                      Showcase{"poses",
                               {{"chara/puzzleChara_kolu", {-1.6f, 0, 0}, 180, "run", 0.08f},
                                {"chara/puzzleChara_sefi", {-0.8f, 0, 0}, 150, "press", 0.15f},
                                {"chara/puzzleChara_kolu", {0, 0, 0}, 180, "getGoalPiece", 0.3f},
                                {"chara/puzzleChara_sefi", {0.8f, 0, 0}, 200, "fall", 0.1f},
                                {"chara/puzzleChara_kolu", {1.6f, 0, 0}, 160, "freedom0", 0.3f}},
                               {0, 1.4f, -3.6f},
                               {0, 0.1f, 0},
                               {{0.98f, 0.58f, 0.22f}, {0.30f, 0.56f, 0.96f}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
