/*
 * Decides which clear-screen buttons may appear, then plays their animations one after another.
 * The opening call stores the three requested animations, turns the next-stage one to none if that
 * stage or its world is locked, and starts the routine that reads them.
 */
#include "ui/puzzle/stageClearMenu.h"

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"

void stageClearMenu::OpenStageClearMenuButton(AnimationType _replayButtonAnimation,
                                              AnimationType _nextStageButtonAnimation,
                                              AnimationType _backButtonAnimation) {
  ++openCount;
  replayButtonAnimation = _replayButtonAnimation;
  nextStageButtonAnimation = _nextStageButtonAnimation;
  backButtonAnimation = _backButtonAnimation;
  // The next-stage button shows only when the next stage is already open.
  const int next = coreManager::stageID() + 1;
  // The range test comes first so that the last stage never indexes past the table.
  if (next >= saveData::kStageLength || !saveData::saveData_isPlayLockOpenAnimation[next]) {
    nextStageButtonAnimation = none;
  }
  const int nextWorld = coreManager::GetWorldID_FromStageID(next);
  // The world lock matters only when the next stage begins another world.
  if (nextWorld != coreManager::GetWorldID_FromStageID(coreManager::stageID()) &&
      (nextWorld < 0 || nextWorld >= saveData::kWorldLength ||
       !saveData::saveData_isOpenLockWorld[nextWorld])) {
    nextStageButtonAnimation = none;
  }
  StartRoutine(CT_OpenButtons());
}

eng::Routine stageClearMenu::CT_OpenButtons() {
  struct Item {
    eng::Animator* button;
    AnimationType type;
  };
  // The order here is the order of play.
  const Item items[] = {{button_nextStage, nextStageButtonAnimation},
                        {button_replay, replayButtonAnimation},
                        {button_back, backButtonAnimation}};
  // Unused buttons are hidden up front, before any wait.
  for (const Item& item : items) {
    if (item.type == none && item.button) item.button->object()->SetActive(false);
  }
  for (const Item& item : items) {
    // Skipped without a pause: with no next stage, replay plays at once and back 0.1 s later.
    if (item.type == none) continue;
    if (item.button) {
      item.button->object()->SetActive(true);
      item.button->Play(item.type == open ? "open" : "close", 0, 0);
    }
    co_await eng::Wait(openIntervalTime);
  }
}
