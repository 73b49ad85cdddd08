// The script format: fields and texts by turn, the loading rules of the
// player (per-turn actions reset, the rest carried over), faulty lines named
// by number and fault, and the shipped script complete in three languages.
#include "story/storyScript.h"

#include <gtest/gtest.h>

#include <string>

#include "core/coreManager.h"
#include "engine/resources/embedded.h"
#include "story/storyData.h"
#include "storyTestSupport.h"

namespace {

// Parses the embedded script that the game ships with. A parse error is reported here, but the
// script is still returned; since a refused script stays as it was, the caller then gets an empty
// one and its count of turns fails.
storyScript Shipped() {
  const eng::EmbeddedFile* file = eng::Embedded::Find(storyData::kScriptPath);
  EXPECT_NE(file, nullptr);
  storyScript script;
  std::string error;
  EXPECT_TRUE(storyScript::Parse(std::string_view(file->data, file->size), script, error)) << error;
  return script;
}

// Tests that change the script, turn or language held in static state use this fixture. The parser
// tests work on local scripts and need no set-up.
class StoryScriptTest : public storyTest::StoryTest {};

TEST_F(StoryScriptTest, LoadingATurnResetsItsActionsAndCarriesTheRestOver) {
  storyData::UseScript(storyTest::Fixture("player.txt"));
  storyData::ResetAll();
  storyData::turnID = 0;
  storyData::ReloadStoryData();
  EXPECT_EQ(storyData::BGMaction, "play");
  EXPECT_EQ(storyData::cameraZoom, "5");
  // Turns 1 and 2 are loaded one after the other because carried-over fields depend on what was
  // loaded before: the zoom "9" comes from turn 1 and would be missing if the test went straight
  // to turn 2.
  for (int id : {1, 2}) {
    storyData::turnID = id;
    storyData::ReloadStoryData();
  }
  // "null" is ordinary text that marks an action as empty. Turn 0 set this field to "play";
  // without the reset the music would be started again on each later turn.
  EXPECT_EQ(storyData::BGMaction, "null") << "actions are per turn";
  EXPECT_EQ(storyData::cameraMoveToPos, "null");
  EXPECT_EQ(storyData::cameraZoom, "9") << "kept from turn 1";
  EXPECT_EQ(storyData::targetCast, "kolu_casualWear") << "kept from turn 0";
  EXPECT_EQ(storyData::messageName, "コル");
  storyData::turnID = 4;
  storyData::ReloadStoryData();
  EXPECT_EQ(storyData::messageText, "こんにちは。");
  storyData::turnID = 5;
  storyData::ReloadStoryData();
  // Text and name behave differently: the text is cleared on a turn that gives none, while the
  // speaker's name stays.
  EXPECT_EQ(storyData::messageText, "null");
  EXPECT_EQ(storyData::messageName, "セフィ") << "names stay until a turn sets another";
  // A turn with no entry repeats the last trigger with every action empty.
  storyData::turnID = 20;
  storyData::ReloadStoryData();
  EXPECT_EQ(storyData::trigger, "レ");
  EXPECT_EQ(storyData::fadeColor, "null");
  EXPECT_EQ(storyData::BGMaction, "null");
}

TEST_F(StoryScriptTest, TextsComeInTheInterfaceLanguage) {
  storyData::UseScript(storyTest::Fixture("player.txt"));
  struct Case {
    coreManager::LanguageType language;
    const char *name, *text;
  };
  for (const Case& c : {Case{coreManager::japanese, "セフィ", "こんにちは。"},
                        Case{coreManager::english, "Sefi", "Hello."},
                        Case{coreManager::chinese, "塞菲", "你好。"}}) {
    coreManager::ChangeLanguageType(c.language);
    storyData::turnID = 4;
    // The same turn is loaded again after every language change, and both name and text must
    // follow the new language.
    storyData::ReloadStoryData();
    EXPECT_EQ(storyData::messageName, c.name);
    EXPECT_EQ(storyData::messageText, c.text);
  }
}

TEST(StoryScriptParse, FaultyLinesAreNamedByLineAndFault) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"trigger = タッチ\n", "line 1: \"trigger\" comes before the first turn"},
      {"turn x\n", "line 1: a turn wants a number 0 or more, got \"x\""},
      {"turn -2\n", "line 1: a turn wants a number"},
      {"turn 3\nturn 2\n", "line 2: turn 2 does not come after turn 3"},
      {"turn 0\ntrigger\n", "line 2: expected \"turn N\" or \"field = value\""},
      {"turn 0\ncolour = 1\n", "line 2: unknown field \"colour\""},
      {"turn 0\ntrigger =\n", "line 2: trigger has no value"},
      {"turn 0\ntrigger = レ\ntrigger = タッチ\n", "line 3: \"trigger\" is given twice"},
      {"turn 0\ntriggerTime = 1,5\n", "line 2: triggerTime wants a decimal number, got \"1,5\""},
      {"turn 0\nfadeColor = 0,0,0\n", "line 2: fadeColor wants r,g,b,a"},
      {"turn 0\nfadeColor = 0,0,2,1\n", "line 2: fadeColor wants r,g,b,a"},
      {"turn 0\ncameraMoveToPos = 1,2\n", "line 2: cameraMoveToPos wants x,y,z, got \"1,2\""},
      {"turn 0\ncastMoveToPos = 1,1,1,9999>2,1,x,1.5\n",
       "line 2: castMoveToPos wants waypoints x,y,z,speed separated by \">\", got \"2,1,x,1.5\""},
      {"turn 0\nmessageType = 会話 \nmessageType = talk\n",
       "line 3: \"messageType\" is given twice"},
      {"turn 0\nmessageType = talk\n", "line 2: messageType wants 会話, ナレーション or null"},
      {"turn 0\nBGMaction = stop\n", "line 2: BGMaction wants play or fadeOut"},
      {"turn 0\nmessageText = hi\n", "line 2: messageText wants a language"},
      {"turn 0\nmessageText[fr] = salut\n", "line 2: messageText wants a language"},
      {"turn 0\ntrigger[ja] = レ\n", "line 2: \"trigger[ja]\" takes no language"},
      {"\n# note\nturn 4\nmessageText[ja] = a\nmessageText[en] = b\nturn 5\n",
       "line 3: the turn gives messageText in only some of [ja], [en], [zh]"},
      {"turn 4\nmessageName[zh] = a\n",
       "line 1: the turn gives messageName in only some of [ja], [en], [zh]"},
  };
  for (const Case& c : cases) {
    storyScript script;
    // Turn 99 is there before parsing. If it is still the sole turn afterwards, the parser has
    // neither cleared the script nor left behind turns read before the fault, such as turn 3 in
    // the case where turn 2 follows it.
    script.turns[99]["trigger"] = "kept";
    std::string error;
    EXPECT_FALSE(storyScript::Parse(c.text, script, error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
    EXPECT_EQ(script.turns.size(), 1u) << "a refused script changes nothing";
  }
}

TEST(StoryScriptParse, ValuesKeepTheirTextAndLineBreaks) {
  storyScript script;
  std::string error;
  // The text mixes a Windows line ending, an indented field and a break written as a backslash and
  // an n, which must come out as a real line break. Name and text are given in all three
  // languages, because a turn with only some of them is refused.
  ASSERT_TRUE(storyScript::Parse(
      "turn 2\r\n  messageType = 会話\nmessageText[ja] = 一\\n二\nmessageText[en] = a\n"
      "messageText[zh] = b\nmessageName[ja] = x\nmessageName[en] = x\nmessageName[zh] = x\n",
      script, error))
      << error;
  ASSERT_NE(script.Find(2), nullptr);
  EXPECT_EQ(script.Find(2)->at("messageType"), "会話");
  EXPECT_EQ(script.Find(2)->at("messageText[ja]"), "一\n二");
  // Looking up a turn that isn't there gives null, which callers have to check before using the
  // result.
  EXPECT_EQ(script.Find(0), nullptr);
}

TEST(ShippedStory, EveryTurnUpToTheEndIsThereWithItsTextsInThreeLanguages) {
  const storyScript script = Shipped();
  // Forty turns in all, together with the loop finding each id from 0 to 39, leaves no room for
  // gaps or extra turns.
  ASSERT_EQ(script.turns.size(), 40u);
  for (int id = 0; id < 40; ++id) {
    SCOPED_TRACE("turn " + std::to_string(id));
    const storyScript::Turn* turn = script.Find(id);
    ASSERT_NE(turn, nullptr);
    ASSERT_TRUE(turn->count("trigger"));
    // The comparison works both ways: turn 39 must be the end, and no earlier turn may be, since
    // the story would stop there.
    EXPECT_EQ(turn->at("trigger") == "終了", id == 39);
    // Japanese decides whether a turn has text, and the loop below holds the other languages to
    // the same answer. A turn may have none, for instance one that just moves the camera, unless
    // it is a conversation.
    const bool talks = turn->count("messageText[ja]") > 0;
    if (turn->count("messageType") && turn->at("messageType") == "会話") {
      EXPECT_TRUE(talks) << "a conversation turn says something";
      EXPECT_TRUE(turn->count("messageFaceIcon"));
    }
    for (const char* suffix : {"[ja]", "[en]", "[zh]"}) {
      EXPECT_EQ(turn->count(std::string("messageText") + suffix) > 0, talks) << suffix;
      if (talks) {
        // Any turn with text needs a name too, whatever its window type, because the name is
        // looked up with at(), which throws when the field is missing.
        EXPECT_FALSE(turn->at(std::string("messageName") + suffix).empty()) << suffix;
        EXPECT_FALSE(turn->at(std::string("messageText") + suffix).empty()) << suffix;
      }
    }
  }
  // The turns the story is built around.
  const storyScript::Turn& t13 = *script.Find(13);
  // Values are kept as the text written in the script, so "1" and "1.0" would differ here although
  // they are the same number.
  EXPECT_EQ(t13.at("trigger"), "オート");
  EXPECT_EQ(t13.at("triggerTime"), "1");
  EXPECT_EQ(t13.at("cameraMoveToPos"), "3,-0.5,-5");
  EXPECT_EQ(t13.at("cameraRotateToAngle"), "45,10,0");
  EXPECT_EQ(t13.at("cameraZoom"), "25");
  EXPECT_EQ(t13.at("cameraTransitionTime"), "120");
  const storyScript::Turn& t16 = *script.Find(16);
  EXPECT_EQ(t16.at("messageName[ja]"), "？？？");
  EXPECT_EQ(t16.at("messageFaceIcon"), "kolu/normal");
  EXPECT_EQ(t16.at("messageText[ja]"), "はぁ、やっぱり今日もダメか。");
  const std::string path = script.Find(0)->at("castMoveToPos");
  // The first waypoint's speed of 9999 puts the character in place almost at once; the walk proper
  // begins with the second, at 1.5.
  EXPECT_EQ(path.rfind("-9.2,0.6,6,9999>-7,1.15,6.5,1.5>", 0), 0u);
  // The sign stands between waypoints, so there is one fewer than there are waypoints: 14 signs
  // for 15, and 8 for 9 in the path of turn 19.
  EXPECT_EQ(std::count(path.begin(), path.end(), '>'), 14) << "15 waypoints";
  EXPECT_EQ(script.Find(18)->at("messageName[ja]"), "女の子の声");
  const std::string sefiPath = script.Find(19)->at("castMoveToPos");
  EXPECT_EQ(std::count(sefiPath.begin(), sefiPath.end(), '>'), 8) << "9 waypoints";
  EXPECT_EQ(script.Find(37)->at("BGMtitle"), "remember");
}

}  // namespace
