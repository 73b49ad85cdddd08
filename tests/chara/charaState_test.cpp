// Character states and reactions: the bubble, the reset, the animation table
// with its idle gestures, and the knock-out.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "charaField.h"
#include "core/coreManager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/particleSystem.h"
#include "engine/ui/text.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaEffect.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "stage/blockManager.h"
#include "ui/puzzle/puzzleCharaCanvasEffect.h"

using eng::Vec3;

namespace {

// Looks the path up below the canvas effect's own object, not the character's. The callers use the
// result without a null test, so the path must exist there.
eng::Object* Overlay(puzzleCharaBase* c, const char* path) {
  return c->puzzleCharaEffect->canvasEffectScript->object()->FindChild(path);
}

const std::string& BubbleText(puzzleCharaBase* c) {
  return Overlay(c, "bubble_count/object/Text")->GetComponent<eng::Text>()->text;
}

// Plays of the particle system or sound at `path` of the character's effect object.
int Played(puzzleCharaBase* c, const char* path) {
  // A particle system wins over a sound when an object carries both. The path must name an object
  // with one of the two, since the audio source is read without a null test.
  eng::Object* o = c->puzzleCharaEffect->object()->FindChild(path);
  if (auto* particles = o->GetComponent<eng::ParticleSystem>()) return particles->playCount();
  return o->GetComponent<eng::AudioSource>()->playCount();
}

// The counter starts at 5 and each move takes one off, so moves one to four leave 4, 3, 2 and 1 at
// z = 1 to 4, still at height 1. The fifth reaches z = 5, pops the bubble and lets the character
// drop.
TEST(CharaBubble, CountsDownOverFiveTurnEndsThenPopsAndFalls) {
  charaField f;
  f.Block({0, 0, 0});
  for (int z = 1; z <= 5; ++z) f.Block({0, -3, static_cast<float>(z)});  // void above deep ground
  f.Place(0, {0, 1, 0});
  f.Begin();
  puzzleCharaBase* kolu = f.Chara(0);
  kolu->AddState(puzzleCharaBase::bubble, true);
  EXPECT_TRUE(kolu->isBubble);
  EXPECT_EQ(BubbleText(kolu), "5");

  // Floating: no warning, no fall, while the counter goes down at each turn end.
  for (const char* shown : {"4", "3", "2", "1"}) {
    f.cm->PushButton_Move("forward");
    f.Settle();
    EXPECT_TRUE(kolu->isBubble);
    EXPECT_EQ(BubbleText(kolu), shown);
    EXPECT_EQ(f.Pos(0).y, 1.0f);
    EXPECT_EQ(Overlay(kolu, "bubble_count/object")->GetComponent<eng::Animator>()->currentState(),
              "Open");
  }
  EXPECT_EQ(Played(kolu, "bubble_break/particle"), 0);
  f.cm->PushButton_Move("forward");
  f.Settle();
  EXPECT_FALSE(kolu->isBubble);
  EXPECT_EQ(kolu->bubbleCount, 0);
  EXPECT_EQ(Played(kolu, "bubble_break/particle"), 1);
  EXPECT_EQ(Overlay(kolu, "bubble_count/object")->GetComponent<eng::Animator>()->currentState(),
            "close");
  // A character stands one cell above its block, so the block at y = -3 stops it at -2. The drop
  // from 1 to -2 is three cells, the number the fall record must hold.
  EXPECT_EQ(f.Pos(0), Vec3(0, -2, 5));
  EXPECT_EQ(f.pm->step, 5);
  EXPECT_EQ(coreManager::recordCounts[coreManager::fallCount_kolu], 3);
}

// The two blocks at z = 1 form a wall that the character cannot enter. The move is still written
// to the play code and the move record, but the turn does not reach its end and the step count
// stays 0.
TEST(CharaBubble, ABumpPopsTheBubbleRecordsTheMoveButCountsNoStep) {
  charaField f;
  f.Floor(0, 0, 0, 1);
  f.Block({0, 1, 1});
  f.Block({0, 2, 1});
  f.Place(0, {0, 1, 0});
  f.Begin();
  f.Chara(0)->AddState(puzzleCharaBase::bubble, true);
  f.cm->PushButton_Move("forward");
  f.Settle();
  EXPECT_FALSE(f.Chara(0)->isBubble);
  EXPECT_EQ(f.Pos(0), Vec3(0, 1, 0));
  EXPECT_EQ(f.pm->playCode, "mf,");
  EXPECT_EQ(f.pm->step, 0);
  EXPECT_EQ(f.probe->turnStartFrames.size(), 1u);
  EXPECT_TRUE(f.probe->turnEndFrames.empty());
  EXPECT_EQ(coreManager::recordCounts[coreManager::moveCount_kolu], 1);
}

TEST(CharaReset, PutsCharactersBackAndClearsEveryState) {
  charaField f(2);
  f.Floor(0, 0, 3, 0);
  f.Place(0, {0, 1, 0});
  f.Place(1, {3, 1, 0});
  f.Begin();
  // Hands control to the second character, so the left move takes it from x = 3 to 2 while kolu
  // stays put. The reset then has a moved character and a changed operator to undo.
  f.cm->PushButton_Change();
  f.cm->PushButton_Move("left");
  f.Settle();
  ASSERT_EQ(f.Pos(1), Vec3(2, 1, 0));
  puzzleCharaBase* kolu = f.Chara(0);
  kolu->AddState(puzzleCharaBase::getItem_key, true);
  kolu->AddState(puzzleCharaBase::water, true);
  kolu->AddState(puzzleCharaBase::bubble, true);
  kolu->SlipBrake_End();
  kolu->isDead = true;
  kolu->Action_DeadAway({1, 0, 0});
  // Half a second at 60 frames a second lies inside the knock-out, which takes about 1.1 s, so the
  // reset has to break off a running flight. The two ASSERTs below prove there is something to
  // undo.
  f.Frames(30);
  ASSERT_TRUE(Overlay(kolu, "haveKey/statusHaveKey")->activeSelf());
  ASSERT_NE(f.Pos(0), Vec3(0, 1, 0));

  f.bm->Reset();
  f.cm->ResetOperatingCharaID();
  f.Settle();
  EXPECT_EQ(f.Pos(0), Vec3(0, 1, 0));
  EXPECT_EQ(f.Pos(1), Vec3(3, 1, 0));
  EXPECT_FALSE(kolu->haveItem_key);
  EXPECT_FALSE(Overlay(kolu, "haveKey/statusHaveKey")->activeSelf());
  EXPECT_FALSE(kolu->isWater);
  EXPECT_FALSE(kolu->isBubble);
  EXPECT_FALSE(kolu->isFreeze);
  EXPECT_FALSE(kolu->isDead);
  EXPECT_TRUE(kolu->isSlipBrake);
  EXPECT_NEAR(kolu->object()->up().y, 1.0f, 1e-4f);  // upright again after the spin
  EXPECT_EQ(f.Animator(0)->currentState(), "step");
  EXPECT_EQ(f.cm->operatingCharaID, 0);
  EXPECT_EQ(f.cm->operatingChara, kolu);
  // Moves go to kolu again.
  f.cm->PushButton_Move("right");
  f.Settle();
  EXPECT_EQ(f.Pos(0), Vec3(1, 1, 0));
  EXPECT_EQ(f.Pos(1), Vec3(3, 1, 0));
}

TEST(CharaKnockOut, ShakesThenFliesAndStaysFrozenUntilTheReset) {
  charaField f;
  f.Floor(0, 0, 0, 0);
  f.Place(0, {0, 1, 0});
  f.Begin();
  const Vec3 p0 = f.Pos(0);
  f.Chara(0)->Action_DeadAway({1, 0, 0});
  for (int i = 0; i < 5; ++i) {  // 0.1 s of shaking around the start
    f.Frames(1);
    // Five frames are about 0.083 s, so the last check still falls within the shaking, before the
    // flight carries the character past the limit.
    EXPECT_LE(glm::length(f.Pos(0) - p0), 0.09f);
  }
  // With the five frames before, this makes 75 frames or 1.25 s, enough for the shaking and the
  // flight with some to spare.
  f.Frames(70);  // the flight of one second
  const Vec3 landed = f.Pos(0);
  EXPECT_GT(landed.x, 5.0f);
  EXPECT_TRUE(f.Chara(0)->isFreeze);
  EXPECT_FALSE(f.Chara(0)->isRunning_DeadAway);
  f.Frames(60);
  EXPECT_EQ(f.Pos(0), landed);
  // isRunning_DeadAway is already false here, yet the manager must count the frozen character as
  // running until the reset.
  EXPECT_TRUE(f.cm->IsCharaRunning());
  f.bm->Reset();
  f.Settle();
  EXPECT_EQ(f.Pos(0), p0);
  EXPECT_FALSE(f.cm->IsCharaRunning());
}

TEST(CharaAnimation, RunHoldsSixTenthsOfASecondThenIdleGesturesComeEveryFiveToFifteen) {
  charaField f;
  f.Floor(0, 0, 0, 1);
  f.Place(0, {0, 1, 0});
  f.Begin();
  eng::Animator* a = f.Animator(0);
  f.cm->PushButton_Move("forward");
  EXPECT_TRUE(a->GetBool("isRun"));
  EXPECT_EQ(a->currentState(), "run");
  const int runFrames = f.FramesUntil([&] { return !a->GetBool("isRun"); });
  // 0.6 s is 36 frames; the tolerance of two frames accepts 34 to 38.
  EXPECT_NEAR(runFrames / 60.0, 0.6, 2.0 / 60.0);

  const double runEnd = eng::Time::time();
  std::vector<double> gestures;
  // Drops a gesture request left from before the run ended, which would otherwise be taken as the
  // first one.
  a->ResetTrigger("freedom");
  for (int i = 0; i < 60 * 90; ++i) {
    f.Frames(1);
    // Nothing on the controller takes the trigger yet: the test takes it.
    if (!a->IsTriggerSet("freedom")) continue;
    a->ResetTrigger("freedom");
    const int id = a->GetInteger("freedomID");
    EXPECT_TRUE(id >= 0 && id <= 2) << id;
    gestures.push_back(eng::Time::time());
  }
  // The slowest allowed rhythm is 10 s for the first gesture and 15 s for each of the next five,
  // 85 s in all, so 90 s of frames must bring at least six.
  ASSERT_GE(gestures.size(), 6u);
  EXPECT_GE(gestures[0] - runEnd, 5.0 - 0.05);
  EXPECT_LE(gestures[0] - runEnd, 10.0 + 0.05);
  for (size_t i = 1; i < gestures.size(); ++i) {
    EXPECT_GE(gestures[i] - gestures[i - 1], 5.0 - 0.05);
    EXPECT_LE(gestures[i] - gestures[i - 1], 15.0 + 0.05);
  }
}

struct AnimationCase {
  const char* name;
  const char* state;  // state the animator ends in
  bool restarts;      // a second request starts the state again
};

class CharaAnimationName : public ::testing::TestWithParam<AnimationCase> {};

TEST_P(CharaAnimationName, PlaysItsState) {
  const AnimationCase& c = GetParam();
  charaField f;
  f.Floor(0, 0, 0, 0);
  f.Place(0, {0, 1, 0});
  f.Begin();
  eng::Animator* a = f.Animator(0);
  f.Chara(0)->PlayAnimation_Public(c.name, false);
  EXPECT_EQ(a->currentState(), c.state);
  // The entry count tells a restart from an ignored request. The state name alone cannot, as it is
  // the same after both calls.
  const int plays = a->stateEntries();
  f.Chara(0)->PlayAnimation_Public(c.name, false);
  EXPECT_EQ(a->stateEntries(), plays + (c.restarts ? 1 : 0));
}

// The last argument turns each row's name into the test's suffix, so names must be unique and use
// only letters, digits and underscores. The row notAName checks that an unknown name leaves the
// animator in stay.
INSTANTIATE_TEST_SUITE_P(Names, CharaAnimationName,
                         ::testing::Values(AnimationCase{"catchChara", "catch", false},
                                           AnimationCase{"press", "press", false},
                                           AnimationCase{"getGoalPiece", "getGoalPiece", false},
                                           AnimationCase{"gimmickOperation_handleLeft",
                                                         "gimmickOperation_handleLeft", true},
                                           AnimationCase{"gimmickOperation_handleRight",
                                                         "gimmickOperation_handleRight", true},
                                           AnimationCase{"notAName", "stay", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharaAnimation, StepAlsoPlaysTheLandingEffect) {
  charaField f;
  f.Floor(0, 0, 0, 0);
  f.Place(0, {0, 1, 0});
  f.Begin();
  f.Chara(0)->PlayAnimation_Public("step", false);
  EXPECT_EQ(f.Animator(0)->currentState(), "step");
  EXPECT_EQ(Played(f.Chara(0), "fallStep/particle"), 1);
  EXPECT_EQ(Played(f.Chara(0), "fallStep/se"), 1);
}

}  // namespace
