/*
 * Runs two windows: the list of seen tutorials with its two tabs, and the one that shows a single
 * page. CheckTutorialOpen starts a routine that opens the stage's unseen tutorials and marks them
 * in saveData, which in turn decides the buttons ShowSeen lists. Opened ids queue in
 * waitingPages_, whose first entry is on screen; each close drops it and shows the next, and the
 * window closes once none is left.
 */
#include "ui/puzzle/tutorialPopUp.h"

#include <string>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/rectTransform.h"
#include "ui/puzzle/puzzleHowToPlayManager.h"

namespace {

// A scale of 0 hides an area while its object stays active.
void SetScale(eng::Object* o, float s) {
  if (o) o->SetLocalScale({s, s, 1});
}

void Show(eng::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// Switches on the seen buttons of [from, to] in order, rows of four from the
// top left, and sizes the area to hold them.
void ShowSeen(eng::Object* area, int from, int to) {
  if (!area) return;
  int count = 0;
  for (int id = from; id <= to; ++id) {
    if (!saveData::Get_isLookTutorial(id)) continue;
    eng::Object* button = area->FindChild("tutorialButton_" + std::to_string(id));
    if (!button) continue;
    button->SetActive(true);
    const float cell = tutorialPopUp::kAreaWidth / tutorialPopUp::kButtonsPerRow;
    // Positions count from the top left with y going down. With cells 150 wide, the sixth button
    // (count 5) falls in column 1 of row 1, at x 225 and y -217.5.
    eng::RectTransform::Of(button)->SetAnchoredPosition(
        {cell * (static_cast<float>(count % tutorialPopUp::kButtonsPerRow) + 0.5f),
         -tutorialPopUp::kRowHeight *
             (static_cast<float>(count / tutorialPopUp::kButtonsPerRow) + 0.5f)});
    ++count;
  }
  // The height is count / 4 + 1 rows: up to three buttons give 145, four to seven give 290, and an
  // empty list still keeps one row.
  eng::RectTransform::Of(area)->sizeDelta = {
      tutorialPopUp::kAreaWidth,
      tutorialPopUp::kRowHeight * static_cast<float>(count / tutorialPopUp::kButtonsPerRow + 1)};
}

}  // namespace

std::vector<int> tutorialPopUp::TutorialsOfStage(int stageID) {
  struct Range {
    int from, to, tutorial;
  };
  // Both ends are inclusive and ranges may overlap: stage 4 opens tutorial 1 and then 2, in table
  // order.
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

void tutorialPopUp::Start() {
  if (!tutorialPopUpAniCon) tutorialPopUpAniCon = GetComponent<eng::Animator>();
  SetActiveTutorialItems();
  SetScale(itemArea_puzzle, 1);
  SetScale(itemArea_event, 0);
  TutorialPopUp_TabChange(0);
}

void tutorialPopUp::TutorialPopUp_Open() {
  if (tutorialPopUpAniCon) tutorialPopUpAniCon->Play("open", 0, 0);
}

void tutorialPopUp::TutorialPopUp_Close() {
  if (tutorialPopUpAniCon) tutorialPopUpAniCon->Play("close", 0, 0);
}

void tutorialPopUp::TutorialPopUp_TabChange(int ID) {
  if (ID != 0 && ID != 1) return;
  const bool puzzle = ID == 0;
  SetScale(itemArea_puzzle, puzzle ? 1.0f : 0.0f);
  SetScale(itemArea_event, puzzle ? 0.0f : 1.0f);
  Show(tabIsSelect_puzzle, puzzle);
  Show(tabIsSelect_event, !puzzle);
}

void tutorialPopUp::TutorialItemPopUp_Open(int tutorialID) {
  openedTutorials.push_back(tutorialID);
  waitingPages_.push_back(tutorialID);
  // Pages opened together are shown one after the other.
  if (waitingPages_.size() == 1) ShowPage(tutorialID);
}

void tutorialPopUp::TutorialItemPopUp_Close() {
  if (!tutorialItemPopUpAniCon) return;
  if (!waitingPages_.empty()) waitingPages_.erase(waitingPages_.begin());
  if (eng::Object* items = tutorialItemPopUpAniCon->object()->FindChild("window/tutorialItems")) {
    // ShowPage only switches its own page on, so all of them are switched off here first.
    for (eng::Object* page : items->children()) page->SetActive(false);
  }
  if (!waitingPages_.empty()) {
    ShowPage(waitingPages_.front());
    return;
  }
  tutorialItemPopUpAniCon->Play("close", 0, 0);
  // The first character-change page leads on to its hint (for the rest of the scene).
  if (isOpenHowToPlay_CharaChange && puzzleHowToPlayManagerScript) {
    puzzleHowToPlayManagerScript->OpenHowToPlayStage1();
  }
}

void tutorialPopUp::ShowPage(int tutorialID) {
  if (!tutorialItemPopUpAniCon) return;
  tutorialItemPopUpAniCon->Play("open", 0, 0);
  eng::Object* page = tutorialItemPopUpAniCon->object()->FindChild(
      "window/tutorialItems/tutorial_" + std::to_string(tutorialID));
  if (page) page->SetActive(true);
}

void tutorialPopUp::CheckTutorialOpen() {
  // A second routine during the wait would find the same tutorials still unseen and queue them
  // twice.
  if (isRunning_CheckTutorialOpen) return;
  StartRoutine(CT_CheckTutorialOpen());
}

void tutorialPopUp::SetActiveTutorialItems() {
  if (tutorialItemArea_puzzle) {
    for (eng::Object* button : tutorialItemArea_puzzle->children()) button->SetActive(false);
  }
  // Tutorial 15 has no list button; the event buttons are only ever switched on.
  ShowSeen(tutorialItemArea_puzzle, 0, 14);
  ShowSeen(tutorialItemArea_event, 100, 106);
}

eng::Routine tutorialPopUp::CT_CheckTutorialOpen() {
  isRunning_CheckTutorialOpen = true;
  co_await eng::Wait(1.0f);
  const int stageID = coreManager::stageID();
  for (int id : TutorialsOfStage(stageID)) {
    if (saveData::Get_isLookTutorial(id)) continue;
    TutorialItemPopUp_Open(id);
    if (id == 0) isOpenHowToPlay_CharaChange = true;
    // Marked when queued, not when closed, so a page the player never reached does not come up
    // again by itself.
    saveData::Save_isLookTutorial(id, true);
  }
  isRunning_CheckTutorialOpen = false;
  // The tutorials just marked get their list buttons now.
  SetActiveTutorialItems();
}
