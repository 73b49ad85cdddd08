// Render-side logic that needs no GL: camera projections, particles, static
// batching and the draw list.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawList.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/particleSystem.h"
#include "engine/render/primitives.h"
#include "engine/render/staticBatch.h"

namespace {

using namespace eng;

class HeadlessRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    // A portrait screen of this size puts the centre at (270, 480), the values the camera test
    // expects.
    Screen::SetSize(540, 960);
  }
  void TearDown() override { Engine::Reset(); }
};

TEST_F(HeadlessRenderTest, CameraProjectsPointsAndCastsRaysBack) {
  Object* o = Object::Create("cam");
  o->SetPosition({1, 5, -6});
  o->LookAt({1, 0, 0});
  auto* cam = o->AddComponent<Camera>();
  const Vec3 centre = cam->WorldToScreenPoint({1, 0, 0});
  EXPECT_NEAR(270, centre.x, 1e-2f);
  EXPECT_NEAR(480, centre.y, 1e-2f);
  // The z of a screen point is its depth from the camera: here the square root of 25 + 36, about
  // 7.81.
  EXPECT_NEAR(glm::length(Vec3(0, 5, -6)), centre.z, 1e-3f);
  const Vec3 right = cam->WorldToScreenPoint({2, 0, 0});
  EXPECT_GT(right.x, centre.x);  // +X is to the right on screen
  for (Vec2 p : {Vec2(10, 20), Vec2(500, 900), Vec2(270, 480)}) {
    const Ray ray = cam->ScreenPointToRay(p);
    // Every point along the ray must land on the same pixel, so the distance of 7 is arbitrary.
    const Vec3 back = cam->WorldToScreenPoint(ray.origin + ray.direction * 7.0f);
    EXPECT_NEAR(p.x, back.x, 0.05f);
    EXPECT_NEAR(p.y, back.y, 0.05f);
  }
}

TEST_F(HeadlessRenderTest, ParticlesBurstLiveAndStopDeterministically) {
  auto run = [] {
    // Both runs start from a reset engine, so the exact comparison below holds only if the burst
    // draws the same random values each time.
    Engine::Reset();
    auto* ps = Object::Create("fx")->AddComponent<ParticleSystem>();
    ps->emissionRate = 0;
    ps->lifetime = 0.5f;
    ps->gravity = {0, -10, 0};
    ps->Emit(12);
    Engine::RunFrames(10);
    std::vector<Vec3> where;
    for (const auto& p : ps->particles()) where.push_back(p.position);
    return where;
  };
  const auto a = run();
  EXPECT_EQ(12u, a.size());
  EXPECT_EQ(a, run());
  // The second run's scene is still loaded, with its particles 10 frames old. Another 30 make 40
  // frames, about 0.67 s, past the longest lifetime of 0.625 s.
  auto* ps = Engine::scene().FindObject("fx")->GetComponent<ParticleSystem>();
  Engine::RunFrames(30);  // past every lifetime (at most 1.25 x 0.5 s)
  EXPECT_TRUE(ps->particles().empty());
  ps->emissionRate = 60;
  EXPECT_EQ(0, ps->playCount());  // a burst is not a play
  ps->Play();
  Engine::RunFrames(30);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(1, ps->playCount());
  // Half a second at 60 per second emits about 30; the lower bound leaves room for particles that
  // have already expired.
  EXPECT_GE(ps->particles().size(), 25u);
  ps->Stop(true);
  EXPECT_FALSE(ps->isAlive());
  ps->maxParticles = 5;
  // The limit cuts a burst short: 50 requested, 5 kept.
  ps->Emit(50);
  EXPECT_EQ(5u, ps->particles().size());
}

TEST_F(HeadlessRenderTest, StaticBatchKeepsLookAndPlacementInOneMesh) {
  Object* root = Object::Create("stage");
  // The offset tells local from world space: the last box ends at 4 + 0.5 = 4.5 under the root,
  // but at 14.5 in the world.
  root->SetPosition({10, 0, 0});
  auto box = Primitives::BevelBox(Vec3(1), 0.1f);
  for (int i = 0; i < 3; ++i) {
    Object* b = Object::Create("b", root);
    b->SetLocalPosition({i * 2.0f, 0, 0});
    b->AddComponent<MeshFilter>(box);
    b->AddComponent<MeshRenderer>()->SetColor(0, Color(0.5f, 1, 1));
  }
  ASSERT_EQ(1, StaticBatch::Combine(root));
  Object* batch = root->FindChild("staticBatch");
  ASSERT_NE(nullptr, batch);
  const Mesh& m = *batch->GetComponent<MeshFilter>()->sharedMesh();
  EXPECT_EQ(box->positions.size() * 3, m.positions.size());
  EXPECT_FLOAT_EQ(4.5f, m.bounds.max.x);  // root-local: the last box at x = 4
  EXPECT_FLOAT_EQ(0.5f, m.colors[0].r);   // the slot colour baked in
  // A camera is needed because draw passes are collected per camera; one camera gives one pass.
  const DrawList list = [] {
    Object* cam = Object::Create("cam");
    cam->SetPosition({12, 3, -8});
    cam->AddComponent<Camera>();
    return DrawList::Collect(Engine::scene());
  }();
  ASSERT_EQ(1u, list.passes.size());
  EXPECT_EQ(1u, list.passes[0].opaque.size());  // the originals no longer draw
}

TEST_F(HeadlessRenderTest, DrawListSplitsOpaqueAndSortsTransparentBackToFront) {
  Object* cam = Object::Create("cam");
  cam->AddComponent<Camera>();
  auto quad = Primitives::Quad(1, 1);
  // The creation order is neither ascending nor descending, so an unsorted or reversed list would
  // fail. The camera sits at the origin, which makes each distance equal to z.
  for (float z : {3.0f, 9.0f, 6.0f}) {
    Object* o = Object::Create("glass");
    o->SetPosition({0, 0, z});
    o->AddComponent<MeshFilter>(quad);
    o->AddComponent<MeshRenderer>()->materials[0] = Material::Transparent(Color(1, 1, 1, 0.5f));
  }
  Object* solid = Object::Create("solid");
  solid->AddComponent<MeshFilter>(quad);
  solid->AddComponent<MeshRenderer>();
  Object* hidden = Object::Create("hidden");
  hidden->AddComponent<MeshFilter>(quad);
  hidden->AddComponent<MeshRenderer>();
  // An inactive object must be left out; otherwise the opaque count below would be 2.
  hidden->SetActive(false);
  const DrawList list = DrawList::Collect(Engine::scene());
  ASSERT_EQ(1u, list.passes.size());
  EXPECT_EQ(1u, list.passes[0].opaque.size());
  ASSERT_EQ(3u, list.passes[0].transparent.size());
  EXPECT_FLOAT_EQ(9, list.passes[0].transparent[0].distance);
  EXPECT_FLOAT_EQ(3, list.passes[0].transparent[2].distance);
}

}  // namespace
