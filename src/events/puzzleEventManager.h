// Owner of the stage's one world event: switches the chosen script on,
// plays it on trigger turns and resets it on a retry.
#pragma once

#include "engine/core/component.h"
#include "puzzle/puzzleManager.h"

class puzzleEventSetBase;
class turnStateIo;

class puzzleEventManager : public eng::Component {
 public:
  ::puzzleManager* puzzleManager = nullptr;
  ::puzzleCharaManager* puzzleCharaManager = nullptr;
  puzzleEventSetBase* shootingStarScript = nullptr;
  puzzleEventSetBase* rollingBallScript = nullptr;
  puzzleEventSetBase* overWindScript = nullptr;
  puzzleEventSetBase* bugFlowerBreakerScript = nullptr;
  puzzleEventSetBase* autoOceanScript = nullptr;
  puzzleEventSetBase* moveTornadoScript = nullptr;
  puzzleEventSetBase* moveFireFloorScript = nullptr;

  void Start() override { FindManagers(); }

  void ActivePuzzleEvent();
  eng::Routine CT_PuzzleEvent_Play();
  void PuzzleEvent_Play();
  void PuzzleEvent_Reset();
  // Writes or reads the stage's event for a turn snapshot.
  void TurnState(turnStateIo& io);

  // The script serving `type`, null for none.
  puzzleEventSetBase* ScriptOf(puzzleManager::EventType type) const;
  // The least wait the puzzle keeps while the event of `type` plays.
  static float PlayWaitTime(puzzleManager::EventType type);

 private:
  eng::RoutineHandle play_;
  // The scene wires the references; fall back to the well-known names.
  void FindManagers();
};
