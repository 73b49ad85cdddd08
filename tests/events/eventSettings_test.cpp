// The world-event settings of a stage file: which keys each event takes,
// what reads as a value, and that a stage's settings reach its event.
#include <gtest/gtest.h>

#include <string>

#include "eventPlay.h"
#include "events/puzzleEventSettings.h"
#include "events/puzzleEvent_autoOcean.h"
#include "events/puzzleEvent_moveTornado.h"
#include "events/puzzleEvent_overWind.h"
#include "events/puzzleEvent_shootingStar.h"
#include "stage/stageFile.h"

namespace {

using EventType = puzzleManager::EventType;

// One row of the table: a key and value offered to an event type, and whether the check takes
// them. Accepted rows leave errorPart empty because it is read only for refusals.
struct SettingCase {
  EventType type;
  const char* key;
  const char* value;
  bool ok;
  const char* errorPart;  // a piece of the message for a refused setting
};

class EventSettingCheck : public ::testing::TestWithParam<SettingCase> {};

// Calls the check directly, with no stage opened, so each row tests the rules for one key and
// value alone.
TEST_P(EventSettingCheck, AcceptsOnlyTheEventsOwnKeysAndValues) {
  const SettingCase& c = GetParam();
  std::string error;
  EXPECT_EQ(puzzleEventSettings::Check(static_cast<int>(c.type), c.key, c.value, error), c.ok)
      << c.key << " " << c.value;
  // Looks for a fragment rather than the whole message, so the wording around it may change as
  // long as the bad value, range or format is still named.
  if (!c.ok) {
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
}

// The rows pair accepted values with near misses: starCount 5 passes while 0 falls below the range
// 1 to 32, and dangerObjectPos needs three numbers, so "0,1" is refused. Keys belong to an event:
// "+X" is a fine windSchedule for w02_overWind, yet w05_autoOcean refuses the key and lists its
// own. The tornado and the fire floor both take dangerObjectPos.
INSTANTIATE_TEST_SUITE_P(
    Table, EventSettingCheck,
    ::testing::Values(
        SettingCase{EventType::w00_shootingStar, "starCount", "5", true, ""},
        SettingCase{EventType::w00_shootingStar, "starCount", "0", false, "from 1 to 32"},
        SettingCase{EventType::w00_shootingStar, "starCount", "many", false, "'many'"},
        SettingCase{EventType::w02_overWind, "windSchedule", "+X,-Z,+Z,-X", true, ""},
        SettingCase{EventType::w02_overWind, "windSchedule", "+X,up", false, "'up'"},
        SettingCase{EventType::w03_moveTornado, "dangerObjectPos", "0,1,4.5", true, ""},
        SettingCase{EventType::w06_fireFloor, "dangerObjectPos", "0,-1,0", true, ""},
        SettingCase{EventType::w06_fireFloor, "dangerObjectPos", "0,1", false, "x,y,z"},
        SettingCase{EventType::w05_autoOcean, "oceanCycle", "3:up,1:down", true, ""},
        SettingCase{EventType::w05_autoOcean, "oceanCycle", "3:sideways", false, "'3:sideways'"},
        SettingCase{EventType::w05_autoOcean, "arrowPos", "1,6,0", true, ""},
        SettingCase{EventType::w01_rollingBall, "starCount", "3", false, "has none"},
        SettingCase{
            EventType::w05_autoOcean, "windSchedule", "+X", false,
            "w05_autoOcean has no setting 'windSchedule' (settings: oceanCycle, arrowPos)"}));

// Goes the whole way from stage file to component: the fixture is opened in the scene and the
// position is read back from the event object.
TEST(EventSettings, TheStagesSettingsReachItsEvent) {
  eventPlay play("event_moveTornado.stage");
  auto& tornado = *play.EventObject("SET_moveTornado")->GetComponent<puzzleEvent_moveTornado>();
  EXPECT_EQ(tornado.dangerObjectFirstPos, eng::Vec3(0, 1, 2.2f)) << "event dangerObjectPos 0,1,2.2";
}

// Parses a stage held in a string, so no fixture file or scene is needed.
TEST(EventSettings, TheStageReaderNamesABadEventSettingWithItsLine) {
  // The event setting is the only mistake in this text, and it stands on the fourth line, after
  // code, target and eventType. Inserting a line above it changes the expected line number.
  const std::string text =
      "code event_badOcean\ntarget 5\neventType w05_autoOcean\n"
      "event oceanCycle 3:sideways\n"
      "legend # point_stage stageType=greenForest\n"
      "legend K point_charaStartPos charaID=0\nlegend G point_goalPiece\n"
      "layer 0 0 0\n|###\nlayer 1 0 0\n|K.G\n";
  stageLayout layout;
  std::vector<stageFile::Error> errors;
  EXPECT_FALSE(stageFile::Parse("bad.stage", text, layout, errors));
  // Exactly one error is expected, so the bad setting must not set off further ones; the assert
  // also guards the errors[0] reads below.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 4);
  EXPECT_NE(errors[0].Text().find("oceanCycle lists LEVEL:up or LEVEL:down"), std::string::npos)
      << errors[0].Text();
}

}  // namespace
