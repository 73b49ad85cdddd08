// The moving tornado and the fire floor: the catch distances, one miss for
// two caught characters, the return to the first position on a retry, and
// the fire waiting for moving characters.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/audioSource.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "eventPlay.h"
#include "events/puzzleEvent_moveTornado.h"

namespace {

puzzleEvent_moveTornado& Danger(eventPlay& play, const char* name) {
  return *play.EventObject(name)->GetComponent<puzzleEvent_moveTornado>();
}

// A copy of a fixture whose danger object starts at `start`.
std::string FixtureWithStart(const std::string& fixture, const std::string& start) {
  std::ifstream in(std::string(KOLU_FIXTURES_DIR) + "/" + fixture);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  const std::string key = "event dangerObjectPos ";
  const size_t at = s.find(key);
  EXPECT_NE(at, std::string::npos);
  s.replace(at + key.size(), s.find('\n', at) - at - key.size(), start);
  const std::string name = "moved_" + start + "_" + fixture;
  const std::string path = std::string(KOLU_BINARY_DIR) + "/" + name;
  std::ofstream(path) << s;
  return path;
}

struct CatchCase {
  const char* start;  // the tornado line's start; kolu and sefi stand at z 0
  bool caught;
};

class TornadoCatch : public ::testing::TestWithParam<CatchCase> {};

TEST_P(TornadoCatch, CatchesOnOrJustBehindTheLineAfterAnAdvance) {
  const CatchCase& c = GetParam();
  eventPlay play(FixtureWithStart("event_moveTornado.stage", c.start), 1, true);
  auto& tornado = Danger(play, "SET_moveTornado");
  const float startZ = tornado.dangerObject->position().z;
  play.pm().PlayPuzzleEventAction();
  play.Seconds(1.1f);
  EXPECT_NEAR(tornado.dangerObject->position().z, startZ - 2, 1e-3f);
  EXPECT_EQ(tornado.deadCharaBase[0] != nullptr, c.caught);
  EXPECT_EQ(tornado.deadCharaBase[1] != nullptr, c.caught);
  play.Seconds(4);
  EXPECT_EQ(play.misses, c.caught ? 1 : 0) << "both characters caught make one miss";
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  if (c.caught) {
    // The retry puts the tornado back and the characters on their cells.
    EXPECT_NEAR(tornado.dangerObject->position().z, startZ, 1e-3f);
    EXPECT_EQ(play.Chara(0).object()->position(), eng::Vec3(0, 1, 0));
    EXPECT_EQ(play.Chara(0).object()->parent(), play.Chara(1).object()->parent());
  }
}

// Line 0.2 in front of the characters after the advance: caught; 0.4: safe.
INSTANTIATE_TEST_SUITE_P(Distances, TornadoCatch,
                         ::testing::Values(CatchCase{"0,1,2.2", true},
                                           CatchCase{"0,1,2.4", false}));

TEST(MoveTornado, AdvancesWithoutWaitingForMovingCharactersAndHidesTheMarkerMeanwhile) {
  eventPlay play("event_moveTornado.stage");
  auto& tornado = Danger(play, "SET_moveTornado");
  ASSERT_NE(tornado.deadLineNext, nullptr);
  EXPECT_TRUE(tornado.deadLineNext->activeSelf());
  const float startZ = tornado.dangerObject->position().z;
  play.Chara(0).Action_Freese();  // a frozen character counts as moving
  play.pm().PlayPuzzleEventAction();
  play.Frames(2);
  EXPECT_FALSE(tornado.deadLineNext->activeSelf());
  play.Seconds(1.1f);
  EXPECT_TRUE(tornado.deadLineNext->activeSelf());
  EXPECT_NEAR(tornado.dangerObject->position().z, startZ - 2, 1e-3f);
}

struct FireCase {
  const char* start;  // kolu stands at height 1
  bool caught;
};

class FireCatch : public ::testing::TestWithParam<FireCase> {};

TEST_P(FireCatch, CatchesWithinHalfACellOfTheFire) {
  const FireCase& c = GetParam();
  eventPlay play(FixtureWithStart("event_fireFloor.stage", c.start), 1, true);
  play.Seconds(1);
  EXPECT_EQ(play.misses, c.caught ? 1 : 0);
  EXPECT_EQ(Danger(play, "SET_fireFloor").deadCharaBase[0] != nullptr, c.caught);
  EXPECT_EQ(Danger(play, "SET_fireFloor").deadCharaBase[1], nullptr) << "sefi is on the tower";
  // The check runs every frame; the effect comes once per entry into the fire.
  int effects = 0;
  for (eng::Object* root : eng::Engine::scene().roots()) effects += root->name() == "effect_inSide";
  EXPECT_EQ(effects, c.caught ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Heights, FireCatch,
                         ::testing::Values(FireCase{"0,0.5,0", true}, FireCase{"0,0.4,0", false}));

TEST(FireFloor, RisesOneCellAfterTheCharactersStopAndCatches) {
  eventPlay play("event_fireFloor.stage");
  auto& fire = Danger(play, "SET_fireFloor");
  const float startY = fire.dangerObject->position().y;
  play.Chara(0).Action_Freese();  // a frozen character counts as moving
  play.pm().PlayPuzzleEventAction();
  play.Seconds(2);
  EXPECT_NEAR(fire.dangerObjectMoveToPos.y, startY, 1e-4f) << "the fire waits";
  play.Chara(0).Action_FreeseClear();
  play.Seconds(1.5f);
  EXPECT_NEAR(fire.dangerObject->position().y, startY + 1, 1e-3f);
  EXPECT_GE(fire.SE_fireFloorUp->GetComponent<eng::AudioSource>()->playCount(), 1);
  play.Seconds(4);
  EXPECT_EQ(play.misses, 1) << "kolu at height 1 is within the risen fire";
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_NEAR(fire.dangerObject->position().y, startY, 1e-3f) << "back after the retry";
}

}  // namespace
