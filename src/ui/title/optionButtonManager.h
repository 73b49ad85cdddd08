// The option menu and its pop-ups: hand, eco mode, sound (mute and the music
// and effects volumes), language (with the
// changed notice and the return to the title), staff credits and the
// five-key deletion of the save data. Every change is saved at once.
#pragma once

#include <array>
#include <vector>

#include "core/coreManager.h"
#include "core/managerBase.h"

namespace eng {
class Object;
}
class globalLanguageText;

class optionButtonManager : public managerBase {
 public:
  static constexpr int kDeleteButtonLength = 5;

  eng::Object* button_righterChange = nullptr;
  eng::Object* button_staffCredits = nullptr;
  eng::Object* button_deleteSaveData = nullptr;
  eng::Object* button_ecoMode = nullptr;
  eng::Object* button_language = nullptr;
  eng::Object* button_muteMode = nullptr;
  // Each has an animator with "open" and "close".
  eng::Object* popUp_righterChange = nullptr;
  eng::Object* popUp_staffCredits = nullptr;
  eng::Object* popUp_deleteSaveData = nullptr;
  eng::Object* popUp_deleteSaveDataDone = nullptr;
  eng::Object* popUp_ecoMode = nullptr;
  eng::Object* popUp_language = nullptr;
  eng::Object* popUp_languageChangeDone = nullptr;
  eng::Object* popUp_muteMode = nullptr;
  std::array<eng::Object*, kDeleteButtonLength> deleteButtons{};
  std::array<bool, kDeleteButtonLength> isPushDeleteButtons{};
  coreManager::LanguageType languageType_was = coreManager::japanese;
  std::vector<globalLanguageText*> popUp_languageChangeDone_texts;

  void Start() override;

  void PushButton_RighterChange();
  void PopUp_RighterChange_Change(bool isLefty);
  void PushButton_StaffCredits();
  // The credits pop-up's play button: the staff-credits movie.
  void PopUp_StaffCredits_PushPlay();
  void PushButton_DeleteSaveData();
  void PopUp_DeleteSaveData_PushDeleteButtons(int id);
  void PopUp_DeleteSaveDataDone_PushCloseButton();
  void PushButton_EcoMode();
  void PopUp_EcoMode_PushButtonChange(bool isEcoMode);
  void PushButton_Language();
  void PopUp_Language_PushButtonChange(int ID);
  void PopUp_Language_PushButtonClose();
  void PopUp_languageChangeDone_PushCloseButton();
  void PopUp_MuteMode_Open();
  void PopUp_MuteMode_PushIsON(bool isOn);
  // The music's (or the effects') volume up or down by `step` percent.
  void PopUp_MuteMode_PushVolume(bool isMusic, int step);
  // Plays "close" on any of the pop-ups (their close buttons).
  static void ClosePopUp(eng::Object* popUp);

 private:
  void Reload_RighterChange();
  void Reload_EcoMode();
  void Reload_MuteMode();
  void Reload_Language();
};
