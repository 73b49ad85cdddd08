// The rolling ball event: a ball drops down a ledge, rolls through the
// launcher (a canPass block), meets what stands in its row, knocks a
// character away and misses.
#include <gtest/gtest.h>

#include <string>

#include "blocks/gimmick/blockBase.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "eventPlay.h"
#include "events/puzzleEvent_rollingBall_object.h"

namespace {

// Looks the ball up by name in the scene, since the launcher creates it and the test holds no
// pointer to it.
puzzleEvent_rollingBall_object& Ball(eventPlay& play) {
  eng::Object* o = play.EventObject("rollingBall");
  EXPECT_NE(o, nullptr) << "the launcher creates its ball";
  return *o->GetComponent<puzzleEvent_rollingBall_object>();
}

struct Roll {
  // Starts above any height in the stage, so the first sample replaces it; a ball never seen over
  // the ledge leaves 99 and fails the height check.
  float lowestAtLedge = 99;  // the ball's height over the ledge cell x = -1
  bool fell = false;
  eng::Vec3 finish{0, 0, 0};
};

// Triggers the launcher and follows the ball until it finishes.
Roll RollOnce(eventPlay& play) {
  Roll r;
  auto& ball = Ball(play);
  play.pm().PlayPuzzleEventAction();
  // At most 600 frames, ten seconds at the 60 frames per second that Seconds assumes.
  for (int f = 0; f < 600; ++f) {
    play.Frames(1);
    // Leaves before sampling, because a finished ball has already been moved to its park position.
    if (!ball.isMove) break;
    const eng::Vec3 p = ball.object()->position();
    // Latched, since isFall describes the current frame only and may be false again by the end of
    // the roll.
    r.fell = r.fell || ball.isFall;
    if (std::abs(p.x + 1) < 0.01f) r.lowestAtLedge = std::min(r.lowestAtLedge, p.y);
  }
  EXPECT_FALSE(ball.isMove) << "the ball never finished";
  // The ball itself is parked by now, so the effect's position tells where it ended. Without an
  // effect, the far-off fallback fails the distance checks.
  r.finish = ball.effect_dead ? ball.effect_dead->position() : eng::Vec3{-99, -99, -99};
  return r;
}

TEST(RollingBall, DropsDownTheLedgeRollsOnAndKnocksTheCharacterAway) {
  eventPlay play("event_rollingBall.stage");
  const Roll r = RollOnce(play);
  EXPECT_TRUE(r.fell);
  // The launcher holds the ball at height 3, so a lowest height of 1 is the two-cell drop.
  EXPECT_NEAR(r.lowestAtLedge, 1, 1e-3f) << "a two-cell drop from the platform";
  // Kolu stands at (1, 1, -2): the ball ends in front of it.
  EXPECT_NEAR(glm::distance(r.finish, eng::Vec3(0, 1, -2)), 0, 1e-3f);
  // Either state will do: the character may still be flying off or already be frozen when the ball
  // finishes.
  EXPECT_TRUE(play.Chara(0).isRunning_DeadAway || play.Chara(0).isFreeze);
  EXPECT_EQ(Ball(play).object()->position(), puzzleEvent_rollingBall_object::finishParkPos);
  // Gives the miss and the retry time to play out, so the time scale can be back at 1.
  play.Seconds(4);
  EXPECT_EQ(play.misses, 1);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

// An object put in the ball's way and the expected outcome. canPass is used only when isBlock is
// set.
struct Obstacle {
  const char* name;
  bool isBlock;
  bool canPass;
  bool passes;
};

class RollingBallObstacle : public ::testing::TestWithParam<Obstacle> {};

TEST_P(RollingBallObstacle, StopsOnlyAtWhatItCannotPass) {
  const Obstacle& o = GetParam();
  eventPlay play("event_rollingBall.stage");
  // In the row, one cell in front of kolu.
  eng::Object* thing = eng::Object::Create(o.name);
  // This is the cell where an unhindered ball ends, so a blocking object makes it stop one cell
  // earlier, at x -1 instead of x 0.
  thing->SetPosition({0, 1, -2});
  thing->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  if (o.isBlock) thing->AddComponent<blockBase>()->canPass = o.canPass;
  const Roll r = RollOnce(play);
  const eng::Vec3 end = o.passes ? eng::Vec3(0, 1, -2) : eng::Vec3(-1, 1, -2);
  EXPECT_NEAR(glm::distance(r.finish, end), 0, 1e-3f);
  play.Seconds(4);
  EXPECT_EQ(play.misses, o.passes ? 1 : 0) << "only a ball that reaches kolu misses";
}

// "collider" and "post" differ only in name and outcome, so the object's name alone decides
// whether the ball passes. The names also become test names, which must be unique and may hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Kinds, RollingBallObstacle,
                         ::testing::Values(Obstacle{"solidBlock", true, false, false},
                                           Obstacle{"openBlock", true, true, true},
                                           Obstacle{"collider", false, false, false},
                                           Obstacle{"post", false, false, true}),
                         [](const ::testing::TestParamInfo<Obstacle>& info) {
                           return std::string(info.param.name);
                         });

TEST(RollingBall, ANewTriggerRestartsARollingBallFromItsLauncher) {
  eventPlay play("event_rollingBall.stage");
  auto& ball = Ball(play);
  play.pm().PlayPuzzleEventAction();
  play.Seconds(0.5f);
  ASSERT_TRUE(ball.isMove);
  // The launcher is at x -3, so the ball has covered more than half a cell before it is triggered
  // again.
  ASSERT_GT(ball.object()->position().x, -2.5f);
  play.pm().PlayPuzzleEventAction();
  // Checked without running a frame in between: the trigger itself must put the ball back and
  // clear its fall.
  EXPECT_NEAR(glm::distance(ball.object()->position(), eng::Vec3(-3, 3, -2)), 0, 1e-4f);
  EXPECT_FALSE(ball.isFall);
}

}  // namespace
