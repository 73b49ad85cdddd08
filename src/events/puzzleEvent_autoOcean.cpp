/*
 * Steps the sea through a cyclic list of levels, one per trigger. The routine waits until no
 * character is running, applies the level at waterLevelTurn and only then advances the index, so
 * the index names the change still to come, and the arrow is aimed from it after a change, a reset
 * or a load.
 */
#include "events/puzzleEvent_autoOcean.h"

#include "engine/core/object.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/turnSnapshot.h"

void puzzleEvent_autoOcean::Start() {
  BaseStart();
  PointArrow();
}

void puzzleEvent_autoOcean::PlayPuzzleEventAction() {
  if (!isRunning) tide_ = StartRoutine(CT_AutoOceanUpDown());
}

void puzzleEvent_autoOcean::ResetPuzzleEvent() {
  waterLevelTurn = 0;
  PointArrow();
}

void puzzleEvent_autoOcean::PointArrow() {
  if (!waterVecEffect || waterVec.empty()) return;
  // The modulo keeps the lookup in range when there are fewer directions than levels.
  waterVecEffect->SetRotation(
      eng::LookRotation(waterVec[waterLevelTurn % waterVec.size()], eng::kForward));
}

eng::Routine puzzleEvent_autoOcean::CT_AutoOceanUpDown() {
  if (isRunning || waterLevel.empty() || !puzzleManager) co_return;
  isRunning = true;
  co_await eng::Wait(0.5f);
  // The water waits for the characters to stop, keeping the controls locked.
  for (;;) {
    SetCondition_WaitTime(0.5f);
    if (!puzzleCharaManager || !puzzleCharaManager->IsCharaRunning()) break;
    co_await eng::NextFrame();
  }
  puzzleManager->ChangeWaterLevel(waterLevel[waterLevelTurn]);
  // With the default four levels, index 3 gives (3 + 1) % 4 = 0.
  waterLevelTurn = (waterLevelTurn + 1) % static_cast<int>(waterLevel.size());
  isRunning = false;
  PointArrow();
}

void puzzleEvent_autoOcean::TurnState(turnStateIo& io) {
  if (isRunning) io.Busy("the sea is turning");
  puzzleEventSetBase::TurnState(io);
  io.Rule(waterLevelTurn);
  if (!io.loading()) return;
  // A stopped routine never reaches its own line that clears isRunning, so the flag is cleared
  // here; left set, it would block later triggers.
  if (tide_) StopRoutine(tide_);
  tide_ = {};
  isRunning = false;
  if (waterLevelTurn < 0 ||
      (!waterLevel.empty() && waterLevelTurn >= static_cast<int>(waterLevel.size()))) {
    io.Fail("the snapshot's tide is not one of this stage's");
    return;
  }
  PointArrow();
}
