// The over-wind event: the push order and range along the wind, a push over
// a gap and the fall after it, the schedule and its reset on a retry.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "eventPlay.h"
#include "events/puzzleEvent_overWind.h"

namespace {

puzzleEvent_overWind& Wind(eventPlay& play) {
  return *play.EventObject("SET_overWind")->GetComponent<puzzleEvent_overWind>();
}

float WindIndicatorX(eventPlay& play) {
  return play.EventObject("SET_overWind")->FindChild("wind")->forward().x;
}

TEST(OverWind, FurtherAlongTheWindGoesFirstAndStopsBeforeTheObstacle) {
  eventPlay play("event_overWind.stage");
  EXPECT_NEAR(WindIndicatorX(play), 1, 1e-4f) << "the first gust blows along +X";
  play.pm().PlayPuzzleEventAction();
  // Sefi (x 0) is further along +X than kolu (x -2): sefi slides first.
  int sefiArrived = -1, koluLeft = -1;
  for (int f = 0; f < 240; ++f) {
    play.Frames(1);
    if (sefiArrived < 0 && std::abs(play.Chara(1).object()->position().x - 2) < 1e-3f) {
      sefiArrived = f;
    }
    if (koluLeft < 0 && play.Chara(0).object()->position().x > -1.999f) koluLeft = f;
  }
  ASSERT_GE(sefiArrived, 0);
  ASSERT_GE(koluLeft, 0);
  EXPECT_LE(sefiArrived, koluLeft);
  play.Settle();
  // Sefi stops before the wall at x 3; kolu in the cell behind sefi.
  EXPECT_EQ(play.Chara(1).object()->position(), eng::Vec3(2, 1, 0));
  EXPECT_EQ(play.Chara(0).object()->position(), eng::Vec3(1, 1, 0));
  EXPECT_EQ(play.Chara(0).moveToPos, eng::Vec3(1, 1, 0)) << "the cell target follows the push";
  EXPECT_EQ(Wind(play).overWindVecID, 1);
  EXPECT_NEAR(WindIndicatorX(play), -1, 1e-4f) << "the indicator shows the next gust";

  // The second gust blows along -X: kolu is now further along and goes first.
  play.pm().PlayPuzzleEventAction();
  play.Settle();
  EXPECT_EQ(play.Chara(0).object()->position(), eng::Vec3(-2, 1, 0));
  EXPECT_EQ(play.Chara(1).object()->position(), eng::Vec3(-1, 1, 0));
  // And the third along +X again.
  play.pm().PlayPuzzleEventAction();
  play.Settle();
  EXPECT_EQ(play.Chara(1).object()->position(), eng::Vec3(2, 1, 0));
  EXPECT_EQ(play.misses, 0);
}

TEST(OverWind, APushOverAGapEndsAboveItAndTheCharacterFalls) {
  eventPlay play("event_overWind.stage");
  // Sefi walks two cells south, into the row with the hole at x 2.
  ASSERT_TRUE(play.Play("cc,mb,mb,"));
  ASSERT_EQ(play.Chara(1).object()->position(), eng::Vec3(0, 1, -2));
  eng::Log::Capture(true);
  play.pm().PlayPuzzleEventAction();
  play.Settle();
  EXPECT_TRUE(eng::Log::CapturedContains("moveRange = 2.5"));
  eng::Log::Capture(false);
  const eng::Vec3 sefi = play.Chara(1).object()->position();
  EXPECT_EQ(sefi.x, 2);
  EXPECT_EQ(sefi.z, -2);
  EXPECT_EQ(sefi.y, 0) << "sefi fell into the hole after the gust";
  EXPECT_EQ(play.Chara(0).object()->position(), eng::Vec3(2, 1, 0));
}

TEST(OverWind, ARetryBetweenGustsBlowsTheFirstDirectionAgain) {
  eventPlay play("event_overWind.stage");
  play.pm().PlayPuzzleEventAction();
  play.Settle();
  ASSERT_EQ(Wind(play).overWindVecID, 1);
  play.pm().PushResetButton();
  play.Settle();
  EXPECT_EQ(Wind(play).overWindVecID, 0);
  EXPECT_NEAR(WindIndicatorX(play), 1, 1e-4f);
  EXPECT_EQ(play.Chara(1).object()->position(), eng::Vec3(0, 1, 0)) << "back at the start";
  play.pm().PlayPuzzleEventAction();
  play.Settle();
  EXPECT_EQ(play.Chara(1).object()->position(), eng::Vec3(2, 1, 0)) << "blown along +X";
}

}  // namespace
