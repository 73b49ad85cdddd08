// The stage select's footer, story menu and option menu with its pop-ups:
// each option saved at once, the language notice, and the five-key deletion
// of the save data on a real SQLite store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/globalLanguageText.h"
#include "core/sceneManager.h"
#include "engine/anim/animation.h"
#include "engine/audio/audioListener.h"
#include "engine/prefs/sqlite_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "flowTestSupport.h"
#include "scenes/stageSelectMenus.h"
#include "ui/title/globalFooterMenu.h"
#include "ui/title/optionButtonManager.h"
#include "ui/title/stageSelectMenu_storyButton.h"

namespace {

using flowTest::FlowTest;

class OptionsTest : public FlowTest {
 protected:
  // A stage-select stand-in with the menus this flow builds.
  optionButtonManager* Build() {
    BuildSceneManagerObject({}, {"worldSelect"});
    eng::Object* canvas = eng::Object::Create("Canvas");
    // Menus are laid out for 540 x 960, and Tap turns an object's centre into screen pixels
    // through this canvas.
    canvas->AddComponent<eng::Canvas>()->referenceResolution = {540, 960};
    eng::Object* menus = eng::Object::Create("menus", canvas);
    // The parent fills the canvas, so menus anchored to its edges land where they would on the
    // full screen.
    eng::RectTransform::Of(menus)->Stretch();
    BuildStageSelectMenu_story(menus);
    eng::Object* option = BuildStageSelectMenu_option(menus);
    // Each footer call is added with a semicolon, so a test can tell one call from two as well as
    // see which menu was named.
    BuildGlobalFooterMenu(canvas, [this](const std::string& m) { footerCalls += m + ";"; });
    Seconds(1);  // the scene's opening cover takes presses until it has opened
    return option->GetComponent<optionButtonManager>();
  }
  // A missing object or text gives a readable marker instead of a null pointer, so a wrong path
  // shows up as a plain mismatch in the test's output.
  static std::string TextAt(const std::string& path) {
    eng::Object* o = Find(path);
    auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
    return t ? t->text : "(no text)";
  }
  // Looks at the object's own flag, not at its parents. A path that finds nothing also answers
  // false, so a check for "not shown" needs a path that is spelt right.
  static bool Shown(const std::string& path) {
    eng::Object* o = Find(path);
    return o && o->activeSelf();
  }
  std::string footerCalls;
};

TEST_F(OptionsTest, FiveKeysTogetherDeleteTheSqliteStoreAndCloseReturnsToTheTitle) {
  const std::string file =
      ::testing::TempDir() + "flow_delete_" + std::to_string(::getpid()) + ".sqlite";
  std::filesystem::remove(file);
  std::string message;
  // The file store takes over before anything is saved, so both records below and the later
  // deletion go through SQLite.
  eng::Prefs::Use(eng::SqlitePrefs::Open(file, &message));
  saveData::Save_StageClear(3, saveData::perfect);
  saveData::Save_isLookMovie(saveData::SAVE_DATA_CODE_isLookMovie0_Opening, true);
  optionButtonManager* m = Build();

  Tap("button_deleteSaveData");
  Seconds(0.4f);
  EXPECT_EQ(State("popUp_deleteSaveData"), "open");
  // Each tap flips a key. After 0, 1, 2, 3, 2 the keys 0, 1 and 3 are on; adding 4 makes four, and
  // the last tap on 2 makes five, which deletes the data.
  for (int id : {0, 1, 2, 3, 2})
    Tap("popUp_deleteSaveData/window/deleteButton" + std::to_string(id));
  EXPECT_FALSE(Shown("popUp_deleteSaveData/window/deleteButton2/object/isOn")) << "twice is off";
  Tap("popUp_deleteSaveData/window/deleteButton4");
  EXPECT_TRUE(eng::Prefs::HasKey("saveData_isClear3")) << "four of five keep the data";
  Tap("popUp_deleteSaveData/window/deleteButton2");
  EXPECT_FALSE(eng::Prefs::HasKey("saveData_isClear3"));
  {
    // A second handle on the same file shows that the deletion was written to disk and not just
    // dropped from the store in use.
    auto reopened = eng::SqlitePrefs::Open(file, &message);
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->HasKey("saveData_isClear3")) << "gone from the file itself";
    EXPECT_FALSE(reopened->HasKey(saveData::SAVE_DATA_CODE_isLookMovie0_Opening));
  }
  Seconds(0.4f);
  EXPECT_EQ(State("popUp_deleteSaveDataDone"), "open");
  Tap("popUp_deleteSaveDataDone/window/closeButton");
  // The close button has named the title as the next scene; the test stops there and does not play
  // the change.
  EXPECT_EQ(coreManager::jumpScene_To, sceneManager::SCENE_NAME_CODE_titleScene);
  EXPECT_EQ(State("popUp_deleteSaveData"), "close");

  // Opening again starts with every key off.
  m->PushButton_DeleteSaveData();
  // Keys left on from the last deletion would let fewer than five taps delete the data next time.
  for (int id = 0; id < 5; ++id) EXPECT_FALSE(m->isPushDeleteButtons[id]);
  // The memory store replaces the SQLite one before the file is removed, so the current store no
  // longer depends on a file that is about to go.
  eng::Prefs::Use(std::make_unique<eng::MemoryPrefs>());
  std::filesystem::remove(file);
}

TEST_F(OptionsTest, LanguageChangeShowsTheNoticeInTheNewLanguageAndReturnsToTheTitle) {
  optionButtonManager* m = Build();
  EXPECT_EQ(TextAt("button_language/object/isOnText"), "日本語");
  Tap("button_language");
  // Closing right after opening is the case without a change: the notice must stay in its "hide"
  // state.
  Tap("popUp_language/window/closeButton");
  Seconds(0.4f);
  EXPECT_EQ(State("popUp_languageChangeDone"), "hide") << "no change, no notice";

  Tap("button_language");
  // The handler is called directly with an id outside the languages, which must leave the current
  // one as it was.
  m->PopUp_Language_PushButtonChange(7);
  EXPECT_EQ(coreManager::languageType(), coreManager::japanese) << "not a language";
  Tap("popUp_language/window/grid/button_english");
  EXPECT_EQ(coreManager::languageType(), coreManager::english);
  EXPECT_EQ(eng::Prefs::GetInt(saveData::SAVE_DATA_CODE_languageID), coreManager::english);
  // The switch mark moves from one language to the other, so exactly one of the two buttons shows
  // it.
  EXPECT_TRUE(Shown("popUp_language/window/grid/button_english/object/frame/switchON"));
  EXPECT_FALSE(Shown("popUp_language/window/grid/button_japanese/object/frame/switchON"));
  // The label on the menu behind the pop-up follows at once, while the pop-up is still open.
  EXPECT_EQ(TextAt("button_language/object/isOnText"), "English");
  Tap("popUp_language/window/closeButton");
  Seconds(0.4f);
  // The notice waits until the language pop-up is closed, and its title is already in the language
  // just chosen.
  EXPECT_EQ(State("popUp_languageChangeDone"), "open");
  EXPECT_EQ(TextAt("popUp_languageChangeDone/window/titleText"), "Language changed");
  Tap("popUp_languageChangeDone/window/closeButton");
  EXPECT_EQ(coreManager::jumpScene_To, sceneManager::SCENE_NAME_CODE_titleScene);
}

TEST_F(OptionsTest, HandEcoAndMuteChangeAtOnceAndAreSaved) {
  Build();
  Tap("button_righterChange");
  Tap("popUp_righterChange/window/button_right");
  // button_right is the one that turns the left-handed setting on, and the label then reads 左,
  // "left". The stored value is 1 for left-handed.
  EXPECT_TRUE(coreManager::isLeftyHand());
  EXPECT_EQ(TextAt("button_righterChange/object/righterText"), "左");
  EXPECT_TRUE(Shown("popUp_righterChange/window/button_right/object/frame/switchON"));
  EXPECT_EQ(eng::Prefs::GetInt(saveData::SAVE_DATA_CODE_isLeftyHand), 1);
  Tap("popUp_righterChange/window/closeButton");
  // Tap presses a screen position, not an object, so a pop-up still covering the menu could take
  // the press meant for the next button.
  Seconds(0.3f);

  Tap("button_ecoMode");
  Tap("popUp_ecoMode/window/button_on");
  // Eco mode halves the target from 60 to 30 frames a second, and switching it off brings back 60.
  EXPECT_EQ(coreManager::targetFPS(), 30);
  EXPECT_TRUE(Shown("button_ecoMode/object/switchOn"));
  EXPECT_FALSE(Shown("button_ecoMode/object/switchOff"));
  EXPECT_EQ(eng::Prefs::GetInt(saveData::SAVE_DATA_CODE_isEcoMode), 1);
  Tap("popUp_ecoMode/window/button_off");
  EXPECT_EQ(coreManager::targetFPS(), 60);
  Tap("popUp_ecoMode/window/closeButton");
  Seconds(0.3f);

  Tap("button_muteMode");
  Tap("popUp_muteMode/window/button_on");
  EXPECT_TRUE(coreManager::isMute());
  EXPECT_TRUE(Shown("popUp_muteMode/window/button_on/object/frame/switchON"));
  EXPECT_EQ(eng::Prefs::GetInt(saveData::SAVE_DATA_CODE_isMute), 1);
}

// The sound pop-up steps the music and effects volumes by tenths, within 0
// to 100 %, plays at them from the next frame and saves them; a stored value
// out of range is clamped, a store without one plays at full volume.
TEST_F(OptionsTest, SoundPopUpStepsTheMusicAndEffectsVolumesAndSavesThem) {
  Build();
  Tap("button_muteMode");
  EXPECT_EQ(TextAt("popUp_muteMode/window/musicVolume/value"), "100%");
  Tap("popUp_muteMode/window/musicVolume/minus");
  Tap("popUp_muteMode/window/musicVolume/minus");
  // Effects already stand at 100, so this step up must change nothing, while two steps down take
  // the music from 100 to 80.
  Tap("popUp_muteMode/window/effectsVolume/plus");
  EXPECT_EQ(coreManager::musicVolume(), 80);
  EXPECT_EQ(coreManager::effectsVolume(), 100);
  EXPECT_EQ(TextAt("popUp_muteMode/window/musicVolume/value"), "80%");
  EXPECT_EQ(eng::Prefs::GetInt(saveData::SAVE_DATA_CODE_musicVolume), 80);
  // The bus takes a fraction, so 80 % arrives as 0.8.
  EXPECT_FLOAT_EQ(eng::AudioListener::busVolume(eng::AudioBus::music), 0.8f);
  EXPECT_FLOAT_EQ(eng::AudioListener::busVolume(eng::AudioBus::effects), 1.0f);
  EXPECT_FALSE(coreManager::isMute()) << "the mute switch is its own";
  // Ten steps go from 100 to 0; the two extra ones check that the value stays there and does not
  // turn negative.
  for (int i = 0; i < 12; ++i) Tap("popUp_muteMode/window/effectsVolume/minus");
  EXPECT_EQ(TextAt("popUp_muteMode/window/effectsVolume/value"), "0%");

  // Both keys are changed behind the menu's back and then loaded: 250 comes back as 100, and the
  // deleted key gives the default of 100.
  eng::Prefs::SetInt(saveData::SAVE_DATA_CODE_musicVolume, 250);
  eng::Prefs::DeleteKey(saveData::SAVE_DATA_CODE_effectsVolume);
  saveData::Load_OptionCondition();
  EXPECT_EQ(coreManager::musicVolume(), 100);
  EXPECT_EQ(coreManager::effectsVolume(), 100);
  // Bus volumes are shared by the whole process, so they are put back to full for the tests that
  // follow.
  eng::AudioListener::SetBusVolume(eng::AudioBus::music, 1);
  eng::AudioListener::SetBusVolume(eng::AudioBus::effects, 1);
}

TEST_F(OptionsTest, StoryEntriesOfUnseenMoviesAreLockedAndSeenOnesJumpToTheirMovie) {
  // Movie 1 is marked seen and movie 0 is not, which gives one open and one locked entry. It has
  // to be saved before Build makes the entries.
  saveData::Save_isLookMovie(saveData::SAVE_DATA_CODE_isLookMovie1_encountGirl, true);
  coreManager::ChangeLanguageType(coreManager::english);
  // Saved as well as set, so loading the options from the store would keep English.
  saveData::Save_OptionCondition();
  Build();
  EXPECT_EQ(TextAt("storyButton1/object/Text"), "Star of Lost Child");
  EXPECT_EQ(TextAt("storyButton0/object/Text"), "？？？");
  EXPECT_FALSE(Shown("storyButton0/object/playButton/object/frame_isOpen"));
  EXPECT_TRUE(Shown("storyButton0/object/playButton/object/frame_isClose"));
  // The option menu is built after the story menu under the same parent and lies over it. At scale
  // zero it has no area left to take the taps.
  Find("stageSelectMenu_option")->SetLocalScale({0, 0, 0});  // the stage select shows one menu
  Tap("storyButton0");
  EXPECT_TRUE(coreManager::jumpScene_To.empty()) << "a locked entry does nothing";
  Tap("storyButton1");
  EXPECT_EQ(coreManager::jumpScene_To, sceneManager::SCENE_NAME_CODE_movieScene_movie1_encountGirl);
}

TEST_F(OptionsTest, FooterRaisesThePressedButtonAndSwitchesTheMenu) {
  Build();
  Tap("footerButton_challenge");
  Seconds(0.3f);
  EXPECT_EQ(footerCalls, "challenge;");
  auto* footer = Find("globalFooterMenu")->GetComponent<globalFooterMenu>();
  // Entry 2 belongs to the challenge button and has risen by more than 10 units; entry 0, which
  // was not pressed, rests at 0.
  EXPECT_GT(footer->footerMenuAnim[2]->object()->FindChild("object")->localPosition().y, 10);
  EXPECT_EQ(footer->footerMenuAnim[0]->object()->FindChild("object")->localPosition().y, 0);
}

}  // namespace
