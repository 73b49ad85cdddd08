/*
 * Sets up the goal piece and animates it, while the base class detects the character and calls
 * HitChara.
 */
#include "puzzle/block_goal_piece.h"

#include <cmath>

#include "core/coreManager.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "puzzle/clearManager.h"
#include "puzzle/puzzleCharaBase.h"

void block_goal_piece::Start() {
  BaseStart();
  // Fills getObject and clearManager, which the lines below read.
  ClearBlockBaseStart();
  pieceObject = getObject;
  canvasPoint = object()->FindChild("getObject/canvasPoint");
  angleTarget = eng::Scene::Find("axieY");
  if (clearManager) {
    clearManager->goalPiece = this;
    clearManager->SetClearChecker(clearManager::goToGoal);
  }
  StartRoutine(CT_GoalPiece_Swing());
  if (coreManager::stageID() == 0) StartRoutine(CT_CanvasBillboard());
}

void block_goal_piece::HitChara(puzzleCharaBase* hitCharaScript) {
  hitCharaScript->PlayAnimation_Public("getGoalPiece", true);
}

eng::Routine block_goal_piece::CT_GoalPiece_Swing() {
  for (;;) {
    // The height swings between 0.07 and 0.33. At 2 radians a second one swing takes about 3.1
    // seconds.
    if (pieceObject) pieceObject->SetLocalPosition({0, 0.2f + 0.13f * std::sin(theta), 0});
    theta += 2 * eng::Time::deltaTime();
    co_await eng::NextFrame();
  }
}

eng::Routine block_goal_piece::CT_CanvasBillboard() {
  if (!canvasPoint) co_return;
  canvasPoint->SetActive(true);
  for (;;) {
    if (angleTarget) {
      const eng::Vec3 p = canvasPoint->position();
      // Aiming at its own position plus the target's forward gives the canvas that same facing,
      // wherever the target stands.
      canvasPoint->LookAt(p + angleTarget->forward());
    }
    co_await eng::NextFrame();
  }
}
