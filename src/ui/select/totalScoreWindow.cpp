/*
 * Builds the score rows from two templates and opens the window with a cascade. CreateItem fills
 * worldItemArea from the save data; OpenWindow plays the window's own animator and starts CT_Open,
 * which runs over whatever rows the area holds at that moment.
 */
#include "ui/select/totalScoreWindow.h"

#include <string>
#include <vector>

#include "core/saveData.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

void totalScoreWindow::Start() {
  aniCon = object()->GetComponent<eng::Animator>();
}

void totalScoreWindow::CreateItem() {
  if (!asset_worldItem || !asset_stageItem || !worldItemArea) return;
  for (int w = 0; w < saveData::kWorldLength; ++w) {
    // World 0 has no lock to check; a later world gets a row once its flag is set.
    if (w >= 1 && !saveData::saveData_isOpenLockWorld[w]) continue;
    eng::Object* row = eng::Instantiate(*asset_worldItem, worldItemArea);
    row->SetName("worldItem_" + std::to_string(w));
    row->SetLocalScale({1, 1, 1});
    if (eng::Object* name = row->FindChild("object/worldName")) {
      if (auto* t = name->GetComponent<eng::Text>()) t->text = "World " + std::to_string(w + 1);
    }
    eng::Object* frame = row->FindChild("object/stageFrame");
    if (!frame) continue;
    for (int i = 0; i < 10; ++i) {
      // Ten ids per world: cell 4 of world 3 is stage 34.
      const int id = 10 * w + i;
      eng::Object* cell = eng::Instantiate(*asset_stageItem, frame);
      cell->SetName("stageItem_" + std::to_string(id));
      cell->SetLocalScale({1, 1, 1});
      const bool clear = saveData::saveData_isClear[id], perfect = saveData::saveData_isPerfect[id];
      // A perfect stage shows its moon alone, not both marks.
      if (eng::Object* star = cell->FindChild("star")) star->SetActive(clear && !perfect);
      if (eng::Object* moon = cell->FindChild("moon")) moon->SetActive(perfect);
    }
  }
  // With both pointers null, a second call returns at the top instead of adding the rows again.
  eng::Destroy(asset_worldItem);
  eng::Destroy(asset_stageItem);
  asset_worldItem = asset_stageItem = nullptr;
}

void totalScoreWindow::OpenWindow(bool isOpen) {
  if (!aniCon) aniCon = object()->GetComponent<eng::Animator>();
  if (!isOpen) {
    if (aniCon) aniCon->Play("close", 0, 0);
    return;
  }
  if (aniCon) aniCon->Play("open", 0, 0);
  StartRoutine(CT_Open());
}

eng::Routine totalScoreWindow::CT_Open() {
  // Rows without an animator still take their turn in the cascade.
  std::vector<eng::Animator*> rows;
  if (worldItemArea) {
    for (eng::Object* row : worldItemArea->children()) {
      if (row->isDestroyed()) continue;
      auto* a = row->GetComponent<eng::Animator>();
      // Every row is reset first, then they open 0.1 seconds apart: the row at index 2 starts
      // about 0.3 seconds in.
      if (a) a->Play("null", 0, 0);
      rows.push_back(a);
    }
  }
  co_await eng::Wait(0.1f);
  for (eng::Animator* a : rows) {
    if (a) a->Play("open", 0, 0);
    co_await eng::Wait(0.1f);
  }
}
