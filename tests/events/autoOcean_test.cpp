// The auto ocean event: its trigger turns, the tide cycle and its waits, the
// arrow, the wait for moving characters, and the restart after a reset.
#include <gtest/gtest.h>

#include "blocks/gimmick/block_water.h"
#include "engine/core/object.h"
#include "eventPlay.h"
#include "events/puzzleEvent_autoOcean.h"
#include "puzzle/eventTurn.h"
#include "puzzle/puzzleManager.h"

namespace {

// Five moves: one trigger of the tide.
const char* kFiveMoves = "mr,ml,mr,ml,mr,";

puzzleEvent_autoOcean& Ocean(eventPlay& play) {
  eng::Object* o = play.EventObject("SET_autoOcean");
  EXPECT_NE(o, nullptr);
  return *o->GetComponent<puzzleEvent_autoOcean>();
}

TEST(AutoOcean, TideCycleFromLevelTwoEveryFiveTurns) {
  eventPlay play("event_autoOcean.stage");
  ASSERT_EQ(play.pm().waterLevel, 2) << "the water block sets the starting level";
  ASSERT_EQ(play.pm().eventTurn->eventTurnTriggerID, 5);
  EXPECT_NEAR(Ocean(play).waterVecEffect->forward().y, 1.0f, 1e-4f)
      << "the arrow shows the coming rise";

  // Four moves: no change yet.
  ASSERT_TRUE(play.Play("mr,ml,mr,ml,"));
  EXPECT_EQ(play.pm().waterLevel, 2);
  const int expected[] = {4, 6, 4, 2, 4};
  const float arrowAfter[] = {1, -1, -1, 1, 1};
  ASSERT_TRUE(play.Play("mr,"));
  for (int i = 0; i < 5; ++i) {
    if (i > 0) {
      ASSERT_TRUE(play.Play(kFiveMoves));
    }
    EXPECT_EQ(play.pm().waterLevel, expected[i]) << "trigger " << i + 1;
    EXPECT_NEAR(Ocean(play).waterVecEffect->forward().y, arrowAfter[i], 1e-4f)
        << "trigger " << i + 1;
  }
  EXPECT_EQ(play.misses, 0);
}

TEST(AutoOcean, FirstRiseWaitsHalfASecondThenLocksThreeQuarters) {
  eventPlay play("event_autoOcean.stage");
  ASSERT_TRUE(play.Play("mr,ml,mr,ml,"));
  play.cm().PushButton_Move("right");
  int trigger = -1, change = -1, release = -1;
  for (int f = 0; f < 300 && release < 0; ++f) {
    play.Frames(1);
    if (trigger < 0 && play.pm().eventTurn->eventTurnID == 5) trigger = f;
    if (change < 0 && play.pm().waterLevel == 4) change = f;
    if (change >= 0 && play.pm().playCondition == puzzleManager::canAction) release = f;
  }
  ASSERT_GE(trigger, 0);
  ASSERT_GE(change, 0);
  ASSERT_GE(release, 0);
  EXPECT_NEAR(change - trigger, 30, 2) << "0.5 s pause";
  EXPECT_NEAR(release - change, 45, 2) << "|2 - 4| x 0.25 + 0.25 s";
}

TEST(AutoOcean, WaitsForAMovingCharacterBeforeTheWaterMoves) {
  eventPlay play("event_autoOcean.stage");
  play.Chara(0).Action_Freese();  // a frozen character counts as moving
  play.pm().PlayPuzzleEventAction();
  play.Seconds(2);
  EXPECT_EQ(play.pm().waterLevel, 2);
  EXPECT_EQ(play.pm().playCondition, puzzleManager::wait) << "the controls stay locked";
  play.Chara(0).Action_FreeseClear();
  play.Frames(3);
  EXPECT_EQ(play.pm().waterLevel, 4);
}

TEST(AutoOcean, ResetAfterTwoChangesStartsTheCycleAgain) {
  eventPlay play("event_autoOcean.stage");
  ASSERT_TRUE(play.Play(std::string(kFiveMoves) + kFiveMoves));
  ASSERT_EQ(play.pm().waterLevel, 6);
  ASSERT_EQ(Ocean(play).waterLevelTurn, 2);
  // Halfway through the next count, a retry.
  ASSERT_TRUE(play.Play("ml,mr,"));
  play.pm().PushResetButton();
  ASSERT_TRUE(play.UntilCanAct());
  EXPECT_EQ(Ocean(play).waterLevelTurn, 0);
  EXPECT_EQ(play.pm().eventTurn->eventTurnID, 0);
  EXPECT_NEAR(Ocean(play).waterVecEffect->forward().y, 1.0f, 1e-4f);
  // The count restarts from 0: four moves change nothing, the fifth rises to 4.
  ASSERT_TRUE(play.Play("mr,ml,mr,ml,"));
  const int before = play.pm().waterLevel;
  ASSERT_TRUE(play.Play("mr,"));
  EXPECT_EQ(play.pm().waterLevel, 4);
  EXPECT_NE(before, 4);
}

}  // namespace
