/*
 * Runs the option menu's pop-ups for hand side, frame rate, sound, language, credits and save
 * deletion. A changed setting goes to coreManager first, then a Reload_ method redraws the pop-up
 * and the menu button from the value held there, and then the options are saved. Deleting the save
 * data or changing the language leads to a "done" pop-up whose close button jumps to the title
 * scene. The helpers at the top skip null objects and paths that are not found, so a missing
 * widget does not stop a setting from being changed.
 */
#include "ui/title/optionButtonManager.h"

#include <string>

#include "core/globalLanguageText.h"
#include "core/saveData.h"
#include "core/sceneManager.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace {

void Play(eng::Object* popUp, const std::string& state) {
  if (!popUp) return;
  if (state == "open") popUp->SetAsLastSibling();  // over whatever the scene drew later
  if (auto* a = popUp->GetComponent<eng::Animator>()) a->Play(state, 0, 0);
}

void Show(eng::Object* root, const std::string& path, bool on) {
  if (!root) return;
  if (eng::Object* o = root->FindChild(path)) o->SetActive(on);
}

void SetText(eng::Object* root, const std::string& path, const std::string& text) {
  eng::Object* o = root ? root->FindChild(path) : nullptr;
  if (auto* t = o ? o->GetComponent<eng::Text>() : nullptr) t->text = text;
}

// The pair of choices of a two-way pop-up and the menu button's two marks.
void ShowSwitches(eng::Object* popUp, const std::string& first, const std::string& second,
                  bool firstOn, eng::Object* menuButton) {
  // The choices exclude each other: with firstOn false, the first shows switchOFF and the second
  // switchON.
  Show(popUp, "window/" + first + "/object/frame/switchON", firstOn);
  Show(popUp, "window/" + first + "/object/frame/switchOFF", !firstOn);
  Show(popUp, "window/" + second + "/object/frame/switchON", !firstOn);
  Show(popUp, "window/" + second + "/object/frame/switchOFF", firstOn);
  Show(menuButton, "object/switchOn", firstOn);
  Show(menuButton, "object/switchOff", !firstOn);
}

}  // namespace

void optionButtonManager::Start() {
  BaseStart();
  // The menu buttons show the current settings too, so they are drawn here and not just when a
  // pop-up opens.
  Reload_RighterChange();
  Reload_EcoMode();
  Reload_MuteMode();
  Reload_Language();
}

void optionButtonManager::ClosePopUp(eng::Object* popUp) {
  Play(popUp, "close");
}

void optionButtonManager::PushButton_RighterChange() {
  Play(popUp_righterChange, "open");
  Reload_RighterChange();
  saveData::Save_OptionCondition();
}

void optionButtonManager::PopUp_RighterChange_Change(bool isLefty) {
  coreManager::ChangeIsLeftyHand(isLefty);
  Reload_RighterChange();
  saveData::Save_OptionCondition();
}

void optionButtonManager::Reload_RighterChange() {
  const bool lefty = coreManager::isLeftyHand();
  Show(popUp_righterChange, "window/button_right/object/frame/switchON", lefty);
  Show(popUp_righterChange, "window/button_right/object/frame/switchOFF", !lefty);
  Show(popUp_righterChange, "window/button_left/object/frame/switchON", !lefty);
  Show(popUp_righterChange, "window/button_left/object/frame/switchOFF", lefty);
  // English has its own words; the other languages share the two characters.
  const bool english = coreManager::languageType() == coreManager::english;
  SetText(button_righterChange, "object/righterText",
          english ? (lefty ? "Left" : "Right") : (lefty ? "左" : "右"));
}

void optionButtonManager::PushButton_StaffCredits() {
  if (!popUp_staffCredits) return;
  popUp_staffCredits->SetLocalScale({1, 1, 1});
  Play(popUp_staffCredits, "open");
}

void optionButtonManager::PopUp_StaffCredits_PushPlay() {
  if (sceneManager) {
    sceneManager->JumpScene(sceneManager::SCENE_NAME_CODE_movieScene_movie7_staffCredits);
  }
}

void optionButtonManager::PushButton_DeleteSaveData() {
  Play(popUp_deleteSaveData, "open");
  // Each opening starts with all keys up, so presses left from an abandoned attempt do not count
  // toward a deletion.
  for (int i = 0; i < kDeleteButtonLength; ++i) {
    isPushDeleteButtons[i] = false;
    Show(deleteButtons[i], "object/isOn", false);
  }
}

void optionButtonManager::PopUp_DeleteSaveData_PushDeleteButtons(int id) {
  if (id < 0 || id >= kDeleteButtonLength) return;
  // A press toggles its key, so pressing a lit key takes it back. The deletion runs on the press
  // that leaves all keys on, in whatever order they were pressed.
  isPushDeleteButtons[id] = !isPushDeleteButtons[id];
  Show(deleteButtons[id], "object/isOn", isPushDeleteButtons[id]);
  for (bool on : isPushDeleteButtons) {
    if (!on) return;
  }
  // The flags are cleared right after this, so another deletion takes a press on every key again.
  saveData::DeleteAllSaveData();
  // The keys stay down until the pop-up opens again; a further press must not delete twice.
  isPushDeleteButtons.fill(false);
  Play(popUp_deleteSaveDataDone, "open");
}

void optionButtonManager::PopUp_DeleteSaveDataDone_PushCloseButton() {
  if (sceneManager) sceneManager->JumpScene(sceneManager::SCENE_NAME_CODE_titleScene);
  Play(popUp_deleteSaveDataDone, "close");
  Play(popUp_deleteSaveData, "close");
}

void optionButtonManager::PushButton_EcoMode() {
  Play(popUp_ecoMode, "open");
}

void optionButtonManager::PopUp_EcoMode_PushButtonChange(bool isEcoMode) {
  // Eco mode has no flag of its own: it is a target of 30 frames per second. Reload_EcoMode
  // recognizes it by comparing with 30, so a different eco rate has to be changed in both places.
  coreManager::ChangeTargetFPS(isEcoMode ? 30 : 60);
  Reload_EcoMode();
  saveData::Save_OptionCondition();
}

void optionButtonManager::Reload_EcoMode() {
  ShowSwitches(popUp_ecoMode, "button_on", "button_off", coreManager::targetFPS() == 30,
               button_ecoMode);
}

void optionButtonManager::PopUp_MuteMode_Open() {
  Reload_MuteMode();
  Play(popUp_muteMode, "open");
}

void optionButtonManager::PopUp_MuteMode_PushIsON(bool isOn) {
  // The new state is set before the reloads, because Reload_MuteMode draws what coreManager holds.
  coreManager::ChangeIsMute(isOn);
  if (sceneManager) sceneManager->ReloadMuteMode();
  Reload_MuteMode();
  saveData::Save_OptionCondition();
}

void optionButtonManager::PopUp_MuteMode_PushVolume(bool isMusic, int step) {
  // The step is added to the present volume, so 50 with a step of -10 asks for 40. The percentage
  // is read back from coreManager afterwards and shows the value it kept.
  if (isMusic) {
    coreManager::ChangeMusicVolume(coreManager::musicVolume() + step);
  } else {
    coreManager::ChangeEffectsVolume(coreManager::effectsVolume() + step);
  }
  if (sceneManager) sceneManager->ReloadMuteMode();
  Reload_MuteMode();
  saveData::Save_OptionCondition();
}

void optionButtonManager::Reload_MuteMode() {
  // "button_on" stands for mute being on, not for the sound being on.
  ShowSwitches(popUp_muteMode, "button_on", "button_off", coreManager::isMute(), button_muteMode);
  SetText(popUp_muteMode, "window/musicVolume/value",
          std::to_string(coreManager::musicVolume()) + "%");
  SetText(popUp_muteMode, "window/effectsVolume/value",
          std::to_string(coreManager::effectsVolume()) + "%");
}

void optionButtonManager::PushButton_Language() {
  // Kept so that closing can compare: switching to another language and back again before closing
  // counts as no change.
  languageType_was = coreManager::languageType();
  Play(popUp_language, "open");
}

void optionButtonManager::PopUp_Language_PushButtonChange(int ID) {
  switch (ID) {
    case 0:
      coreManager::ChangeLanguageType(coreManager::japanese);
      break;
    case 1:
      coreManager::ChangeLanguageType(coreManager::english);
      break;
    case 2:
      coreManager::ChangeLanguageType(coreManager::chinese);
      break;
    default:
      return;  // not a language: nothing changes
  }
  // The choice is shown and saved at the press; closing the pop-up just decides whether the "done"
  // message follows.
  Reload_Language();
  saveData::Save_OptionCondition();
}

void optionButtonManager::Reload_Language() {
  static const char* kButtons[] = {"button_japanese", "button_english", "button_chinese"};
  static const char* kNames[] = {"日本語", "English", "中文"};
  // All buttons are reset before the current one is lit. Its switchOFF stays active as well, so
  // switchON alone tells the choices apart.
  for (const char* b : kButtons) {
    Show(popUp_language, std::string("window/grid/") + b + "/object/frame/switchOFF", true);
    Show(popUp_language, std::string("window/grid/") + b + "/object/frame/switchON", false);
  }
  // The language's value is the index into both arrays, so their order has to match coreManager's
  // language values. A value outside 0 to 2 leaves every button unlit and the menu text as it was.
  const int current = coreManager::languageType();
  if (current < 0 || current > 2) return;
  Show(popUp_language, std::string("window/grid/") + kButtons[current] + "/object/frame/switchON",
       true);
  SetText(button_language, "object/isOnText", kNames[current]);
}

void optionButtonManager::PopUp_Language_PushButtonClose() {
  Play(popUp_language, "close");
  if (coreManager::languageType() == languageType_was) return;
  // Reloaded before the pop-up opens, so that its message follows the language just chosen.
  for (globalLanguageText* t : popUp_languageChangeDone_texts) t->ReloadLanguage();
  Play(popUp_languageChangeDone, "open");
}

void optionButtonManager::PopUp_languageChangeDone_PushCloseButton() {
  // Without a sceneManager the pop-up still closes, but no jump to the title takes place.
  if (sceneManager) sceneManager->JumpScene(sceneManager::SCENE_NAME_CODE_titleScene);
  Play(popUp_languageChangeDone, "close");
}
