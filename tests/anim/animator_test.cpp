// The animator stand-in and legacy clips: states, parameters, transitions,
// tweens, headless and deterministic.
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/anim/animatedValues.h"
#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"

namespace {

using namespace eng;

// Builds a small animated object for each test: "open" has no clip and is the default state,
// "close" lasts one second and returns to "open" at its end, and "idle" is a two-second loop
// entered while "busy" is true. The tests run at 60 frames a second, so frame counts translate
// directly into clip time.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    root = Object::Create("cover");
    child = Object::Create("plate", root);
    auto close = std::make_shared<AnimationClip>("close", 1.0f);
    close->Position("plate", {{0, Vec3(0)}, {1, Vec3(0, 10, 0)}});
    // An empty path means the animator's own object, here the root's CanvasGroup. The alpha is
    // done at 0.5 s while the plate moves for the whole second, so the two tracks can be told
    // apart halfway.
    close->Alpha("", {{0, 0.0f}, {0.5f, 1.0f}});
    auto idle = std::make_shared<AnimationClip>("idle", 2.0f, true);
    // The ease stands on the key it leads to: it shapes the way from the key before.
    idle->Scale("plate", {{0, Vec3(1)}, {1, Vec3(2), Ease::smooth}, {2, Vec3(1), Ease::smooth}});
    idle->Value("", "value", {{0, 0.0f}, {2, 1.0f}});
    controller = std::make_shared<AnimatorController>();
    controller->AddState("open", nullptr).AddState("close", close).AddState("idle", idle);
    controller->OnTrigger("", "close", "close").OnBool("open", "idle", "busy", true);
    controller->AtEnd("close", "open");
    root->AddComponent<CanvasGroup>();
    animator = root->AddComponent<Animator>(controller);
  }
  void TearDown() override { Engine::Reset(); }

  Object* root = nullptr;
  Object* child = nullptr;
  std::shared_ptr<AnimatorController> controller;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndTweensTheClip) {
  EXPECT_EQ("open", animator->currentState());
  animator->Play("close");
  EXPECT_EQ("close", animator->currentState());
  // Half of the one-second clip: the plate is at 10 * 0.5 = 5 and the alpha has just reached 1.
  Engine::RunFrames(30);  // half a second
  EXPECT_NEAR(5.0f, child->localPosition().y, 1e-3f);
  EXPECT_NEAR(1.0f, root->GetComponent<CanvasGroup>()->alpha, 1e-3f);
  EXPECT_NEAR(0.5f, animator->normalizedTime(), 1e-3f);
}

// Play with only a name leaves a state that is already running alone, while Play with a time
// enters it again, jumps there and counts one more entry.
TEST_F(AnimatorTest, PlayDoesNotRestartTheCurrentStateButPlayAtTimeDoes) {
  const int entries = animator->stateEntries();
  animator->Play("close");
  Engine::RunFrames(30);
  animator->Play("close");
  EXPECT_NEAR(0.5f, animator->normalizedTime(), 1e-3f);
  EXPECT_EQ(entries + 1, animator->stateEntries());
  animator->Play("close", 0, 0.25f);
  EXPECT_NEAR(0.25f, animator->normalizedTime(), 1e-3f);
  EXPECT_EQ(entries + 2, animator->stateEntries());
  EXPECT_NEAR(2.5f, child->localPosition().y, 1e-3f);  // sampled at once
  // A layer of -1 works like 0 here; time 1.0 puts the plate at the clip's last key.
  animator->Play("close", -1, 1.0f);
  EXPECT_NEAR(10.0f, child->localPosition().y, 1e-3f);
}

TEST_F(AnimatorTest, TriggerIsConsumedByItsTransitionAndExitTimeReturns) {
  animator->SetTrigger("close");
  EXPECT_TRUE(animator->IsTriggerSet("close"));
  // The trigger only waits until a step evaluates the transitions, so it still reads as set before
  // this line.
  Engine::StepFixed();
  EXPECT_EQ("close", animator->currentState());
  EXPECT_FALSE(animator->IsTriggerSet("close"));
  // One frame more than the clip's 60, so that the end has surely been passed. "open" has no clip,
  // so nothing moves the plate back from 10.
  Engine::RunFrames(61);
  EXPECT_EQ("open", animator->currentState());  // back after the clip's end
  EXPECT_NEAR(10.0f, child->localPosition().y, 1e-3f);
}

TEST_F(AnimatorTest, BoolTransitionAndLoopingClipWithNamedValue) {
  animator->SetBool("busy", true);
  Engine::StepFixed();
  ASSERT_EQ("idle", animator->currentState());
  // That is 0.5 s into the second round: the value is 0.5 / 2 = 0.25, and the scale is halfway
  // between its keys 1 and 2.
  Engine::RunFrames(150);  // 2.5 s of a 2 s loop
  auto* values = root->GetComponent<AnimatedValues>();
  // The fixture adds no AnimatedValues; the clip's named value must have brought the component
  // along.
  ASSERT_NE(nullptr, values);
  EXPECT_NEAR(0.25f, values->Get("value"), 0.01f);
  EXPECT_NEAR(1.5f, child->localScale().x, 0.01f);  // smooth ease at the middle of the rise
}

TEST_F(AnimatorTest, SpeedAndTimeScaleScaleTheClock) {
  animator->speed = 2;
  animator->Play("close");
  Engine::RunFrames(15);
  // 15 frames are 0.25 s, doubled by the speed to 0.5 of the clip. At half time scale the next 15
  // add 0.25 * 2 * 0.5 = 0.25, which gives 0.75.
  EXPECT_NEAR(0.5f, animator->normalizedTime(), 1e-3f);
  Time::SetTimeScale(0.5f);
  Engine::RunFrames(15);
  EXPECT_NEAR(0.75f, animator->normalizedTime(), 1e-3f);
  // The time scale is global, so it is put back for whatever runs next.
  Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, ParametersReadBackAndUnknownStatesAreLoggedAndIgnored) {
  animator->SetInteger("step", 3);
  animator->SetFloat("blend", 0.5f);
  EXPECT_EQ(3, animator->GetInteger("step"));
  EXPECT_FLOAT_EQ(0.5f, animator->GetFloat("blend"));
  EXPECT_EQ(0, animator->GetInteger("missing"));
  EXPECT_FALSE(animator->GetBool("missing"));
  // Capturing is on only around the bad call, so the message found must come from it.
  Log::Capture(true);
  animator->Play("fly");
  EXPECT_TRUE(Log::CapturedContains("no state \"fly\""));
  Log::Capture(false);
  EXPECT_EQ("open", animator->currentState());
  EXPECT_FALSE(animator->HasState("fly"));
  EXPECT_TRUE(animator->HasState("idle"));
}

TEST_F(AnimatorTest, ReactivationReentersTheDefaultAndCopiesShareTheController) {
  animator->Play("close");
  // Switching the object off and on drops the running "close" and starts over from the default
  // state.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ("open", animator->currentState());
  Object* copy = Instantiate(*root);
  auto* a2 = copy->GetComponent<Animator>();
  EXPECT_EQ(controller, a2->controller);
  // The controller is shared but the play state is not: sending the copy to the clip's end moves
  // only the copy's own plate.
  a2->Play("close", 0, 1);
  EXPECT_NEAR(10.0f, copy->FindChild("plate")->localPosition().y, 1e-3f);
  EXPECT_NEAR(0.0f, child->localPosition().y, 1e-3f);  // the original is untouched
}

TEST(AnimationTest, LegacyClipPlaysOnceAndStops) {
  Engine::Reset();
  Object* o = Object::Create("flash");
  o->AddComponent<Image>();
  auto fade = std::make_shared<AnimationClip>("fade", 0.5f);
  fade->Colour("", {{0, Color(1, 1, 1, 1)}, {0.5f, Color(1, 0, 0, 0)}});
  auto* anim = o->AddComponent<Animation>();
  // Switched off so that the checks before Play see a component that is not playing.
  anim->playAutomatically = false;
  anim->AddClip(fade);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FALSE(anim->Play("nothing"));
  ASSERT_TRUE(anim->Play());
  EXPECT_TRUE(anim->IsPlaying("fade"));
  // 0.25 s of the 0.5 s fade, so green has gone from 1 to 0.5.
  Engine::RunFrames(15);
  EXPECT_NEAR(0.5f, o->GetComponent<Image>()->color.g, 1e-3f);
  // 31 frames in all, one past the clip's 30. The last colour stays on the image after the stop.
  Engine::RunFrames(16);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_NEAR(0.0f, o->GetComponent<Image>()->color.a, 1e-3f);
  Engine::Reset();
}

// Checks each ease at the middle of a 0 to 1 tween. "in" gives 0.5 squared, "out" mirrors it,
// "step" holds the old key until the next one is reached, and "outBack" is already past its target
// there. Times outside the keys give the first or the last value.
TEST(AnimationClipTest, EasesShapeTheTween) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  const Case cases[] = {{Ease::linear, 0.5f}, {Ease::smooth, 0.5f}, {Ease::in, 0.25f},
                        {Ease::out, 0.75f},   {Ease::step, 0.0f},   {Ease::outBack, 1.0876975f}};
  for (const Case& c : cases) {
    AnimationTrack t{"", AnimationTrack::Property::value, "v", {{0, 0.0f}, {1, 1.0f, c.ease}}};
    EXPECT_NEAR(c.atHalf, t.Evaluate(0.5f).x, 1e-4f) << static_cast<int>(c.ease);
    EXPECT_FLOAT_EQ(0, t.Evaluate(-1).x);
    EXPECT_FLOAT_EQ(1, t.Evaluate(2).x);
  }
}

}  // namespace
