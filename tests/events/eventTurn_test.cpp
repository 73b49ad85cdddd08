// Every world event plays on its trigger turn, and a retry in the middle of
// the count starts the count again from 0; a stage keeps only its own event.
#include "puzzle/eventTurn.h"

#include <gtest/gtest.h>

#include <string>

#include "eventPlay.h"
#include "events/puzzleEventManager.h"

namespace {

struct EventCase {
  const char* fixture;
  const char* eventObject;
  int period;
};

std::string Moves(int n) {
  std::string code;
  for (int i = 0; i < n; ++i) code += i % 2 ? "mb," : "mf,";
  return code;
}

class EventTrigger : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventTrigger, PlaysOnItsTriggerTurnAndCountsAgainAfterARetry) {
  const EventCase& c = GetParam();
  eventPlay play(c.fixture);
  ASSERT_EQ(play.pm().eventTurn->eventTurnTriggerID, c.period);

  // Three turns, then a retry: the count starts again from 0.
  ASSERT_TRUE(play.Play(Moves(3)));
  ASSERT_EQ(play.pm().eventTurn->eventTurnID, 3);
  play.pm().PushResetButton();
  play.Settle();
  EXPECT_EQ(play.pm().eventTurn->eventTurnID, 0);

  // Every event locks the controls for a second or more when it plays.
  play.maxWaitTime = 0;
  ASSERT_TRUE(play.Play(Moves(c.period - 1)));
  EXPECT_EQ(play.pm().eventTurn->eventTurnID, c.period - 1);
  EXPECT_LT(play.maxWaitTime, 0.5f) << "played before its trigger turn";
  ASSERT_TRUE(play.Play("mb,"));
  EXPECT_GE(play.maxWaitTime, 0.9f) << "not played on turn " << c.period;
}

TEST_P(EventTrigger, OnlyTheStagesEventObjectRemains) {
  const EventCase& c = GetParam();
  eventPlay play(c.fixture);
  play.Frames(2);  // destruction takes effect at the end of a frame
  int remaining = 0;
  for (const char* name :
       {"SET_shootingStar", "SET_rollingBall", "SET_overWind", "SET_bugFlowerBreaker",
        "SET_autoOcean", "SET_moveTornado", "SET_fireFloor"}) {
    eng::Object* o = play.EventObject(name);
    if (!o) continue;
    ++remaining;
    EXPECT_STREQ(name, c.eventObject);
    EXPECT_TRUE(o->activeSelf());
  }
  EXPECT_EQ(remaining, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEvent, EventTrigger,
    ::testing::Values(EventCase{"event_shootingStar.stage", "SET_shootingStar", 15},
                      EventCase{"event_rollingBall.stage", "SET_rollingBall", 10},
                      EventCase{"event_overWind.stage", "SET_overWind", 10},
                      EventCase{"event_moveTornado.stage", "SET_moveTornado", 10},
                      EventCase{"event_bugFlowerBreaker.stage", "SET_bugFlowerBreaker", 20},
                      EventCase{"event_autoOcean.stage", "SET_autoOcean", 5},
                      EventCase{"event_fireFloor.stage", "SET_fireFloor", 15}),
    [](const ::testing::TestParamInfo<EventCase>& info) {
      return std::string(info.param.eventObject).substr(4);
    });

TEST(EventTrigger, AStageWithoutEventKeepsAllSevenObjectsInactive) {
  eventPlay play("ctl_twoChara.stage");
  play.Frames(2);
  for (const char* name :
       {"SET_shootingStar", "SET_rollingBall", "SET_overWind", "SET_bugFlowerBreaker",
        "SET_autoOcean", "SET_moveTornado", "SET_fireFloor"}) {
    eng::Object* o = play.EventObject(name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_FALSE(o->activeSelf()) << name;
  }
  EXPECT_FALSE(play.pm().eventTurn->object()->activeSelf());
}

}  // namespace
