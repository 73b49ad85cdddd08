// World 5: the stage's sea rises and falls on its own through a fixed cycle
// of water levels; an arrow shows the direction of the coming change.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "events/puzzleEventSetBase.h"

class puzzleEvent_autoOcean : public puzzleEventSetBase {
 public:
  std::vector<int> waterLevel{4, 6, 4, 2};
  std::vector<eng::Vec3> waterVec{{0, 1, 0}, {0, 1, 0}, {0, -1, 0}, {0, -1, 0}};
  eng::Object* waterVecEffect = nullptr;
  int waterLevelTurn = 0;
  bool isRunning = false;

  void Start() override;
  void PlayPuzzleEventAction() override;
  void ResetPuzzleEvent() override;
  void TurnState(turnStateIo& io) override;

 private:
  eng::RoutineHandle tide_;
  void PointArrow();
  eng::Routine CT_AutoOceanUpDown();
};
