// The small scene behaviours: timed removal, delayed switching, shaking,
// spinning about world or own axes, texture scrolling, facing the camera and
// particle groups.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/particleSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fx/FPSgraph.h"
#include "fx/simple_billboard.h"
#include "fx/simple_moveOffSet.h"
#include "fx/simple_particleSet.h"
#include "fx/simple_rotate.h"
#include "fx/simple_shake.h"
#include "fx/simple_textureMoveOffset.h"
#include "fx/simple_timeLimit.h"
#include "fx/simple_waitSetActive.h"

namespace {

using eng::Engine;
using eng::Object;
using eng::Vec3;

// Every test here starts from an empty engine, a 60 frames per second clock and the same random
// seed, so waiting is done by counting frames and random behaviours repeat from run to run. Tests
// create objects, set the component's public fields, then step the engine; nothing depends on real
// time.
class FxBehaviour : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    // RunSeconds takes 60 frames for a second, so this rate and that factor have to change
    // together.
    eng::Time::SetTargetFrameRate(60);
    eng::Random::InitState(5);
  }
  void TearDown() override { Engine::Reset(); }
  // Rounds to the nearest whole frame: 0.45 s gives 27 frames and 0.1 s gives 6. Adding 0.5 before
  // the cast keeps a product just under a whole number from losing a frame. A test that sets
  // another frame rate has to call RunFrames itself.
  static void RunSeconds(float s) { Engine::RunFrames(static_cast<int>(s * 60 + 0.5f)); }
};

struct TimeLimitCase {
  simple_timeLimit::Type type;
  float limit;
};

class FxTimeLimit : public FxBehaviour, public ::testing::WithParamInterface<TimeLimitCase> {};

// Brackets the moment of action from both sides. With a limit of 3 the object must still be active
// after 4.9 s (294 frames) and be gone or switched off after 5.1 s (306 frames), which places the
// action at limit plus two seconds.
TEST_P(FxTimeLimit, ActsTwoSecondsAfterTheLimit) {
  const TimeLimitCase& c = GetParam();
  Object* o = Object::Create("spark");
  auto* limit = o->AddComponent<simple_timeLimit>();
  limit->type = c.type;
  limit->timeLimit = c.limit;
  RunSeconds(c.limit + 1.9f);
  ASSERT_EQ(Engine::scene().FindObject("spark", true), o);
  EXPECT_TRUE(o->activeSelf());
  RunSeconds(0.2f);
  // The object may no longer exist in the destroy case, so that branch looks only at the search
  // result and doesn't touch o. The true argument matters in the other case, where the object is
  // inactive but must still be found.
  Object* left = Engine::scene().FindObject("spark", true);
  if (c.type == simple_timeLimit::destroyObject) {
    EXPECT_EQ(left, nullptr);
  } else {
    ASSERT_EQ(left, o);
    EXPECT_FALSE(o->activeSelf());
  }
}

// The limit of 0 shows that the two extra seconds apply even when no time is asked for: active at
// 1.9 s, gone at 2.1 s.
INSTANTIATE_TEST_SUITE_P(Types, FxTimeLimit,
                         ::testing::Values(TimeLimitCase{simple_timeLimit::destroyObject, 3},
                                           TimeLimitCase{simple_timeLimit::setActiveFalse, 3},
                                           TimeLimitCase{simple_timeLimit::destroyObject, 0}));

// Two switches with different times run side by side. At 27 frames (0.45 s) neither has fired, at
// 33 frames (0.55 s) only the 0.5 s one has, and at 63 frames (1.05 s) the 1 s one has too. This
// covers both switching on and switching off.
TEST_F(FxBehaviour, WaitSetActiveSwitchesItsTargetAfterTheTime) {
  Object* target = Object::Create("target");
  Object* hidden = Object::Create("hidden");
  hidden->SetActive(false);
  // The component sits on an object of its own and reaches the one it switches through
  // targetObject.
  auto* off = Object::Create("a")->AddComponent<simple_waitSetActive>();
  off->isActive = false;
  off->time = 1;
  off->targetObject = target;
  auto* on = Object::Create("b")->AddComponent<simple_waitSetActive>();
  on->isActive = true;
  on->time = 0.5f;
  on->targetObject = hidden;
  RunSeconds(0.45f);
  EXPECT_FALSE(hidden->activeSelf());
  RunSeconds(0.1f);
  EXPECT_TRUE(hidden->activeSelf());
  EXPECT_TRUE(target->activeSelf());
  RunSeconds(0.5f);
  EXPECT_FALSE(target->activeSelf());
}

// Offsets are measured from the starting local position on every frame, so jitter that added up
// from frame to frame would leave the box. The zero case has a non-zero shakeVec, so shakeValue
// alone must hold the object exactly still.
TEST_F(FxBehaviour, ShakeStaysStillAtZeroAndInsideItsBoxOtherwise) {
  Object* still = Object::Create("still");
  still->SetLocalPosition({1, 2, 3});
  auto* s0 = still->AddComponent<simple_shake>();
  s0->shakeVec = {1, 1, 1};
  s0->shakeValue = 0;
  Object* moving = Object::Create("moving");
  moving->SetLocalPosition({-1, 0, 0});
  auto* s1 = moving->AddComponent<simple_shake>();
  s1->shakeVec = {0.2f, 0.4f, 0};
  s1->shakeValue = 2;
  // The extremes start inverted so that the first frame's offset replaces both.
  Vec3 seenMin(1e9f), seenMax(-1e9f);
  for (int i = 0; i < 120; ++i) {
    Engine::RunFrames(1);
    EXPECT_EQ(still->localPosition(), Vec3(1, 2, 3));
    const Vec3 d = moving->localPosition() - Vec3(-1, 0, 0);
    seenMin = glm::min(seenMin, d);
    seenMax = glm::max(seenMax, d);
  }
  // Half of shakeVec times shakeValue either way; no jitter on a zero axis.
  EXPECT_LE(seenMax.x, 0.2f + 1e-5f);
  EXPECT_GE(seenMin.x, -0.2f - 1e-5f);
  EXPECT_LE(seenMax.y, 0.4f + 1e-5f);
  // The y range is 0.4 * 2 / 2 = 0.4 either way, a span of up to 0.8. Asking for more than 0.5
  // over 120 frames proves that the object really moves, which the upper and lower limits alone
  // would not.
  EXPECT_GT(seenMax.y - seenMin.y, 0.5f);
  EXPECT_EQ(seenMin.z, 0);
  EXPECT_EQ(seenMax.z, 0);
}

struct RotateCase {
  const char* name;
  bool global;
  Vec3 forwardAfter;  // of an object first turned 90 degrees about Y
};

class FxRotate : public FxBehaviour, public ::testing::WithParamInterface<RotateCase> {};

// 90 degrees per second for 60 frames is a quarter turn about Z. One frame turns 1.5 degrees,
// which moves a component of the global result by about 0.026, so the 0.05 tolerance forgives one
// frame more or less but not two.
TEST_P(FxRotate, SpinsAboutWorldOrOwnAxes) {
  const RotateCase& c = GetParam();
  Object* o = Object::Create("spinner");
  o->SetEulerAngles({0, 90, 0});  // forward is now +X
  auto* r = o->AddComponent<simple_rotate>();
  r->global = c.global;
  r->rotateSpeed = {0, 0, 90};
  RunSeconds(1);
  const Vec3 f = o->forward();
  EXPECT_NEAR(f.x, c.forwardAfter.x, 0.05f);
  EXPECT_NEAR(f.y, c.forwardAfter.y, 0.05f);
  EXPECT_NEAR(f.z, c.forwardAfter.z, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Axes, FxRotate,
                         ::testing::Values(
                             // About the world Z: the +X forward swings up to +Y.
                             RotateCase{"global", true, {0, 1, 0}},
                             // About its own Z (its forward): the forward stays.
                             RotateCase{"local", false, {1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FxBehaviour, FirstRandomRotateTurnsOnceWithinItsRange) {
  Object* o = Object::Create("tilted");
  auto* r = o->AddComponent<simple_rotate>();
  r->isFirstRandomRotate = true;
  // The two vectors are the lower and upper bounds. X and Z are zero in both, so only the yaw can
  // vary, between 30 and 60 degrees.
  r->firstRandomRotate = {Vec3(0, 30, 0), Vec3(0, 60, 0)};
  Engine::RunFrames(1);
  const float yaw = eng::QuatToEuler(o->rotation()).y;
  EXPECT_GE(yaw, 30 - 1e-3f);
  EXPECT_LE(yaw, 60 + 1e-3f);
  Engine::RunFrames(30);
  EXPECT_NEAR(eng::QuatToEuler(o->rotation()).y, yaw, 1e-3f);  // no speed: no more turning
}

// Both scrolling components must behave alike. simple_textureMoveOffset derives from
// simple_moveOffSet, which lets one pointer type serve both rounds of the loop.
TEST_F(FxBehaviour, TextureOffsetScrollsFromTheMaterialsOwnOffset) {
  for (bool second : {false, true}) {
    Engine::Reset();
    Object* o = Object::Create("river");
    auto* ren = o->AddComponent<eng::MeshRenderer>();
    // A start other than zero tells adding to the material's offset apart from overwriting it.
    ren->materials[0].textureOffset = {0.5f, 0};
    simple_moveOffSet* scroll =
        second ? o->AddComponent<simple_textureMoveOffset>() : o->AddComponent<simple_moveOffSet>();
    scroll->moveOffset = {0.6f, -0.3f};
    RunSeconds(1);
    // Each frame shows the offset before that frame's step.
    const eng::Vec2 shown = ren->materials[0].textureOffset;
    // After 60 frames 59 steps are visible: 0.5 + 0.6 * 59 / 60 = 1.09. The offset is therefore
    // expected to run past 1 without wrapping.
    EXPECT_NEAR(shown.x, 0.5f + 0.6f * 59 / 60, 1e-4f);
    EXPECT_NEAR(shown.y, -0.3f * 59 / 60, 1e-4f);
  }
}

// The camera object has the tag and a position but no camera component, so the billboard has to
// work from those alone. A dot product above 0.999 allows about 2.5 degrees of error, and after
// the camera moves one frame must be enough to catch up.
TEST_F(FxBehaviour, BillboardFacesTheMainCamera) {
  Object* camera = Object::Create("cam");
  camera->SetTag("MainCamera");
  camera->SetPosition({4, 3, -2});
  Object* board = Object::Create("board");
  board->SetPosition({1, 1, 1});
  board->AddComponent<simple_billboard>();
  Engine::RunFrames(2);
  const Vec3 want = glm::normalize(Vec3(4, 3, -2) - Vec3(1, 1, 1));
  EXPECT_GT(glm::dot(board->forward(), want), 0.999f);
  camera->SetPosition({-3, 1, 1});
  Engine::RunFrames(1);
  EXPECT_GT(glm::dot(board->forward(), Vec3(-1, 0, 0)), 0.999f);
}

TEST_F(FxBehaviour, ParticleSetPlaysAndStopsEveryChildEffect) {
  Object* set = Object::Create("set");
  auto* a = Object::Create("a", set)->AddComponent<eng::ParticleSystem>();
  // This system sits one level deeper than the first, so playing and stopping must reach the whole
  // tree and not just the direct children.
  auto* b = Object::Create("b", Object::Create("group", set))->AddComponent<eng::ParticleSystem>();
  auto* owner = Object::Create("owner")->AddComponent<simple_particleSet>();
  owner->particleSET = set;
  Engine::RunFrames(1);
  EXPECT_FALSE(a->isPlaying() || b->isPlaying());
  owner->ParticleSET_Play();
  EXPECT_TRUE(a->isPlaying() && b->isPlaying());
  owner->ParticleSET_Stop();
  EXPECT_FALSE(a->isPlaying() || b->isPlaying());
}

TEST_F(FxBehaviour, FpsGraphSettlesOnHalfBarsAndThirtyAtThirtyFramesPerSecond) {
  // Replaces the rate from SetUp, so frames are counted directly below: a sample every 0.2 s is
  // one every 6 frames.
  eng::Time::SetTargetFrameRate(30);
  Object* root = Object::Create("FPSgraph");
  Object* area = Object::Create("graphArea", root);
  for (int i = 0; i < FPSgraph::kBars; ++i) Object::Create("bar", area)->AddComponent<eng::Image>();
  auto* fps = Object::Create("FPStext", root)->AddComponent<eng::Text>();
  Object* average = Object::Create("averageFPS", root);
  auto* mean = Object::Create("num", average)->AddComponent<eng::Text>();
  // The bars and texts are never handed to the component; it has to find them in the tree, which
  // is complete by now.
  auto* graph = root->AddComponent<FPSgraph>();
  // 25 samples (5 s): three quarters of the bars still full from the start.
  Engine::RunFrames(151);
  // Bars start at 60, so the mean is (75 * 60 + 25 * 30) / 100 = 52.5. With 50 samples it becomes
  // (50 * 60 + 50 * 30) / 100 = 45.
  EXPECT_EQ(mean->text, "52.5");
  // 50 samples (10 s): half full from the start, half at 30.
  Engine::RunFrames(150);
  EXPECT_EQ(graph->graphLength, FPSgraph::kBars);
  EXPECT_EQ(fps->text, "30");
  EXPECT_EQ(mean->text, "45");
  // 100 samples (20 s): every bar half full, the average 30, its marker centred.
  Engine::RunFrames(300);
  for (eng::Image* bar : graph->graph) EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);
  EXPECT_EQ(graph->sumFPS, 3000);
  EXPECT_EQ(mean->text, "30");
  EXPECT_NEAR(average->localPosition().y, 0, 1e-4f);
}

}  // namespace
