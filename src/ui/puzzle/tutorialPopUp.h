// Tutorial pop-ups: opens a stage's rule tutorials once per install and keeps
// the list of seen tutorials.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace eng {
class Animator;
}

class tutorialPopUp : public eng::Component {
 public:
  eng::Animator* tutorialPopUpAniCon = nullptr;
  eng::Animator* tutorialItemPopUpAniCon = nullptr;
  bool isOpenHowToPlay_CharaChange = false;
  bool isRunning_CheckTutorialOpen = false;
  std::vector<int> openedTutorials;  // ids opened in this scene, in order

  void TutorialItemPopUp_Open(int tutorialID);
  void TutorialItemPopUp_Close();
  void CheckTutorialOpen();
  void SetActiveTutorialItems();

  // The tutorials a stage opens, in order.
  static std::vector<int> TutorialsOfStage(int stageID);

 private:
  eng::Routine CT_CheckTutorialOpen();
};
