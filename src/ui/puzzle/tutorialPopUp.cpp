#include "ui/puzzle/tutorialPopUp.h"

#include <string>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"

std::vector<int> tutorialPopUp::TutorialsOfStage(int stageID) {
  struct Range {
    int from, to, tutorial;
  };
  static const Range kRanges[] = {{1, 1, 0},    {2, 4, 1},    {4, 4, 2},    {5, 8, 3},
                                  {10, 14, 4},  {15, 18, 5},  {20, 24, 6},  {25, 28, 7},
                                  {30, 34, 8},  {35, 38, 9},  {40, 44, 10}, {45, 48, 11},
                                  {50, 54, 12}, {55, 58, 13}, {60, 64, 14}, {65, 68, 15}};
  std::vector<int> out;
  for (const Range& r : kRanges) {
    if (stageID >= r.from && stageID <= r.to) out.push_back(r.tutorial);
  }
  // The last stage of worlds 0 to 6 introduces that world's event.
  if (stageID % 10 == 9 && stageID < 70) out.push_back(100 + stageID / 10);
  return out;
}

void tutorialPopUp::TutorialItemPopUp_Open(int tutorialID) {
  openedTutorials.push_back(tutorialID);
  if (tutorialItemPopUpAniCon) {
    tutorialItemPopUpAniCon->Play("open", 0, 0);
    eng::Object* page = tutorialItemPopUpAniCon->object()->FindChild(
        "window/tutorialItems/tutorial_" + std::to_string(tutorialID));
    if (page) page->SetActive(true);
  }
}

void tutorialPopUp::TutorialItemPopUp_Close() {
  if (!tutorialItemPopUpAniCon) return;
  tutorialItemPopUpAniCon->Play("close", 0, 0);
  if (eng::Object* items = tutorialItemPopUpAniCon->object()->FindChild("window/tutorialItems")) {
    for (eng::Object* page : items->children()) page->SetActive(false);
  }
}

void tutorialPopUp::CheckTutorialOpen() {
  if (isRunning_CheckTutorialOpen) return;
  StartRoutine(CT_CheckTutorialOpen());
}

void tutorialPopUp::SetActiveTutorialItems() {}

eng::Routine tutorialPopUp::CT_CheckTutorialOpen() {
  isRunning_CheckTutorialOpen = true;
  co_await eng::Wait(1.0f);
  const int stageID = coreManager::stageID();
  for (int id : TutorialsOfStage(stageID)) {
    if (saveData::Get_isLookTutorial(id)) continue;
    TutorialItemPopUp_Open(id);
    if (id == 0) isOpenHowToPlay_CharaChange = true;
    saveData::Save_isLookTutorial(id, true);
  }
  isRunning_CheckTutorialOpen = false;
  SetActiveTutorialItems();
}
