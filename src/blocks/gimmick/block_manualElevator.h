// Manual elevator: a plate on a screw pole that goes one cell up or down for
// each turn of a handle of its colour, between 0 and `highLength`.
#pragma once

#include "blocks/gimmick/blockBase.h"

class puzzleCharaBase;

class block_manualElevator : public blockBase {
 public:
  int highLength = 1;
  int firstHighLift = 0;
  int moveToHigh = 0;
  puzzleManager::colorType gimmickColor = puzzleManager::green;
  eng::Object* rideOnChara = nullptr;
  puzzleCharaBase* rideOnCharaScript = nullptr;
  float elevatorMoveSpeed = 12;
  eng::Object* plate = nullptr;
  eng::Object* collider = nullptr;  // the shaft up to the plate
  eng::Object* pole = nullptr;      // the segment that is copied, "poleArea/pole"
  eng::Object* poleArea = nullptr;  // parent of the segments; turns with the plate
  eng::Vec3 moveToPos{0, 0, 0};

  void Start() override;
  // Back to the start lift at once.
  void BaseReset() override;
  void Base_HandleGimmick_Rotate(bool _isPlus) override;
  void TurnState(turnStateIo& io) override;

 private:
  void OneCell(int d);
  void BuildPole();
  eng::Routine CT_Detect();
  eng::Routine CT_Plate();
};
