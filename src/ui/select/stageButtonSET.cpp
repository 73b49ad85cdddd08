/*
 * Gathers the stageButton components among its direct children and forwards refreshes to them;
 * FindStageButton has to run first, since the reloads walk the stored list.
 */
#include "ui/select/stageButtonSET.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "ui/select/stageButton.h"

void stageButtonSET::Open(bool open) {
  if (auto* animator = GetComponent<eng::Animator>()) animator->Play(open ? "open" : "close", 0, 0);
}

void stageButtonSET::FindStageButton() {
  // Emptied first so that a repeated call does not list a button twice.
  stageButton.clear();
  for (eng::Object* child : object()->children()) {
    if (auto* b = child->GetComponent<::stageButton>()) stageButton.push_back(b);
  }
}

void stageButtonSET::ReloadIsSelect() {
  for (::stageButton* b : stageButton) b->ReloadIsSelect();
}

void stageButtonSET::ReloadLock() {
  for (::stageButton* b : stageButton) b->SetLockDesign();
}

void stageButtonSET::ReloadIsClear() {
  for (::stageButton* b : stageButton) b->ReloadDesign();
}
