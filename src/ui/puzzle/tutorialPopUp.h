// Tutorial pop-ups: opens a stage's rule tutorials once per install, shows
// one tutorial page at a time and keeps the list of seen tutorials in two tabs.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace eng {
class Animator;
}
class puzzleHowToPlayManager;

class tutorialPopUp : public eng::Component {
 public:
  eng::Animator* tutorialPopUpAniCon = nullptr;      // the list window
  eng::Animator* tutorialItemPopUpAniCon = nullptr;  // the page window
  eng::Object* itemArea_puzzle = nullptr;
  eng::Object* itemArea_event = nullptr;
  eng::Object* tabIsSelect_puzzle = nullptr;
  eng::Object* tabIsSelect_event = nullptr;
  bool isOpenHowToPlay_CharaChange = false;
  eng::Object* tutorialItemArea_puzzle = nullptr;  // holds "tutorialButton_<id>"
  eng::Object* tutorialItemArea_event = nullptr;
  bool isRunning_CheckTutorialOpen = false;
  ::puzzleHowToPlayManager* puzzleHowToPlayManagerScript = nullptr;
  std::vector<int> openedTutorials;  // ids opened in this scene, in order

  // List buttons per row and the height of a row, in canvas units.
  static constexpr int kButtonsPerRow = 4;
  static constexpr float kRowHeight = 145, kAreaWidth = 600;

  void Start() override;
  void TutorialPopUp_Open();
  void TutorialPopUp_Close();
  void TutorialPopUp_TabChange(int ID);
  void TutorialItemPopUp_Open(int tutorialID);
  void TutorialItemPopUp_Close();
  void CheckTutorialOpen();
  void SetActiveTutorialItems();

  // The tutorials a stage opens, in order.
  static std::vector<int> TutorialsOfStage(int stageID);

 private:
  void ShowPage(int tutorialID);
  eng::Routine CT_CheckTutorialOpen();
  std::vector<int> waitingPages_;  // opened and not yet closed; the first is shown
};
