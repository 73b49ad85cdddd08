// The shooting star event: a character under cover is safe, one in the open
// is struck; two struck characters make one miss; the time scale is 1 after.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "eventPlay.h"
#include "events/puzzleEvent_shootingStar.h"
#include "puzzle/eventTurn.h"
#include "ui/puzzle/puzzleCamera.h"

namespace {

puzzleEvent_shootingStar& Stars(eventPlay& play) {
  return *play.EventObject("SET_shootingStar")->GetComponent<puzzleEvent_shootingStar>();
}

TEST(ShootingStar, UnderCoverIsSafeInTheOpenIsStruck) {
  eventPlay play("event_shootingStar.stage");
  ASSERT_EQ(Stars(play).shootingStar.size(), 3u) << "starCount 3 of the stage";
  std::string moves;
  for (int i = 0; i < 14; ++i) moves += i % 2 ? "ml," : "mr,";
  ASSERT_TRUE(play.Play(moves));
  play.cm().PushButton_Move("right");
  puzzleCamera& camera = *play.pm().cameraManager;
  play.Seconds(0.5f);
  EXPECT_TRUE(camera.isCameraShakeWaitTime_running) << "a shake asked for 1.5 s after the trigger";
  EXPECT_EQ(play.pm().playCondition, puzzleManager::wait);
  // The stars fall 1 s after the trigger, 0.05 s apart.
  play.Seconds(0.9f);
  const puzzleCharaBase& kolu = play.Chara(0);
  const puzzleCharaBase& sefi = play.Chara(1);
  EXPECT_TRUE(kolu.isDead) << "kolu stands in the open";
  EXPECT_FALSE(sefi.isDead) << "sefi stands under the roof";
  const auto& stars = Stars(play).shootingStar;
  EXPECT_NEAR(stars[0]->position().x, kolu.object()->position().x, 1e-3f);
  EXPECT_NEAR(stars[0]->position().y, kolu.object()->position().y + 0.5f, 1e-3f);
  EXPECT_EQ(stars[0]->GetComponent<eng::Animator>()->currentState(), "open");
  // The roof over sefi at height 2 takes the second star on its top.
  EXPECT_NEAR(stars[1]->position().y, 2.5f, 1e-3f);
  EXPECT_NEAR(stars[1]->position().x, 2, 1e-3f);

  EXPECT_TRUE(camera.isRunning_freezeOneTime) << "the camera turns to the struck character";
  play.Seconds(5);
  EXPECT_EQ(play.misses, 1);
  EXPECT_FLOAT_EQ(play.minTimeScale, puzzleEventSetBase::missTimeScale);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  for (eng::Object* star : stars) {
    EXPECT_EQ(star->GetComponent<eng::Animator>()->currentState(), "null");
  }
}

TEST(ShootingStar, TwoStruckCharactersGiveOneMiss) {
  eventPlay play("event_shootingStar.stage");
  // Sefi leaves the roof and walks up and down in the open for the count.
  std::string moves = "cc,ml,";
  for (int i = 0; i < 13; ++i) moves += i % 2 ? "mf," : "mb,";
  ASSERT_TRUE(play.Play(moves));
  ASSERT_EQ(play.pm().eventTurn->eventTurnID, 14);
  play.cm().PushButton_Move("back");
  play.Seconds(1.4f);
  EXPECT_TRUE(play.Chara(0).isDead);
  EXPECT_TRUE(play.Chara(1).isDead);
  play.Seconds(5);
  EXPECT_EQ(play.misses, 1);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  // The miss reset the attempt: the characters are back and alive.
  EXPECT_FALSE(play.Chara(0).isDead);
  EXPECT_EQ(play.pm().step, 0);
}

TEST(ShootingStar, MissSequenceSlowsForAFixedRealTimeAndRestoresTheScale) {
  eventPlay play("event_shootingStar.stage");
  auto& stars = Stars(play);
  stars.PuzzleEventBase_Miss();
  stars.PuzzleEventBase_Miss();  // a second catch in the same action
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.1f);
  int slowFrames = 0;
  while (eng::Time::timeScale() < 1 && slowFrames < 600) {
    play.Frames(1);
    ++slowFrames;
  }
  EXPECT_NEAR(slowFrames, 36, 2) << "0.06 s of scaled time is 0.6 s of real time";
  play.Seconds(3);
  EXPECT_EQ(play.misses, 1);
  EXPECT_FALSE(stars.isRunning_PuzzleEventMiss);
}

TEST(ShootingStar, SceneEndingInSlowMotionLeavesTheTimeScaleAtOne) {
  {
    eventPlay play("event_shootingStar.stage");
    Stars(play).PuzzleEventBase_Miss();
    ASSERT_FLOAT_EQ(eng::Time::timeScale(), 0.1f);
  }
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

// Where the third star (a random cell) strikes, for a seed.
eng::Vec3 ThirdStar(uint64_t seed) {
  eventPlay play("event_shootingStar.stage", seed);
  Stars(play).PlayPuzzleEventAction();
  play.Seconds(1.3f);
  return Stars(play).shootingStar[2]->position();
}

TEST(ShootingStar, TheRandomStarRepeatsWithTheSeed) {
  const eng::Vec3 a = ThirdStar(7);
  EXPECT_EQ(a, ThirdStar(7));
  EXPECT_NE(a, puzzleEvent_shootingStar::parkPos);
  EXPECT_EQ(a.x, std::round(a.x));
  EXPECT_GE(a.x, -3);
  EXPECT_LE(a.x, 2);
}

}  // namespace
