/*
 * Watches the goal piece once a frame and clears the stage when it is collected. SetClearChecker
 * starts the watcher, which ends at a clear; WatchAgain can then start another.
 */
#include "puzzle/clearManager.h"

#include "engine/core/scene.h"
#include "puzzle/clearBlockBase.h"
#include "puzzle/puzzleManager.h"

void clearManager::Start() {
  if (!puzzleManager) {
    if (eng::Object* o = eng::Scene::Find("puzzleManager")) {
      puzzleManager = o->GetComponent<::puzzleManager>();
    }
  }
}

void clearManager::SetClearChecker(type _type) {
  clearType = _type;
  // One watcher per scene: the clear check ends at the first clear.
  if (_type == goToGoal && !isChecking_) {
    isChecking_ = true;
    StartRoutine(CT_Check_GoToGoal());
  }
}

void clearManager::WatchAgain() {
  // isChecking_ stays true after the first start, so isWatching_ is what tells whether a watcher
  // is still running.
  if (isChecking_ && !isWatching_) StartRoutine(CT_Check_GoToGoal());
}

void clearManager::OpenClear() {
  for (eng::Object* o : clearObject) {
    if (o) o->SetActive(true);
  }
}

void clearManager::CloseClear() {
  for (eng::Object* o : clearObject) {
    if (o) o->SetActive(false);
  }
}

eng::Routine clearManager::CT_Check_GoToGoal() {
  isWatching_ = true;
  for (;;) {
    // A piece collected during auto play leaves the loop waiting, not finished.
    if (goalPiece && goalPiece->isGet && puzzleManager &&
        puzzleManager->playCondition != puzzleManager::autoPlay) {
      isWatching_ = false;
      OpenClear();
      puzzleManager->Clear();
      co_return;
    }
    co_await eng::NextFrame();
  }
}
