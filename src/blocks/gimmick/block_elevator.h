// Coloured elevator: a plate that rises `highLength` cells while its colour
// is on and sinks back while it is off, carrying the character on it.
#pragma once

#include "blocks/gimmick/blockBase.h"
#include "engine/physics/physics.h"

class puzzleCharaBase;

class block_elevator : public blockBase {
 public:
  struct Ray {
    eng::Vec3 origin{0, 0, 0};
    eng::Vec3 direction{0, 1, 0};
  };

  puzzleManager::colorType color = puzzleManager::green;
  int highLength = 1;
  eng::Object* rideOnChara = nullptr;
  puzzleCharaBase* rideOnCharaScript = nullptr;
  float elevatorMoveSpeed = 12;
  eng::Object* plate = nullptr;
  eng::Object* pillar = nullptr;
  eng::Object* collider = nullptr;  // the shaft below a raised plate
  bool isOn = false;                // never used
  bool isAction = true;             // the plate is (going) up; false after the first frame
  eng::Vec3 zeroPos{0, 0, 0};
  eng::Vec3 upPos{0, 0, 0};
  eng::Vec3 moveToPos{0, 0, 0};
  Ray ray;
  eng::RaycastHit hit;

  void Start() override;
  void BaseReset() override;
  void Base_SwitchGimmick_Start() override;
  void Base_SwitchGimmick_End() override;
  void TurnState(turnStateIo& io) override;

 private:
  void Go(bool up);
  void MovePlate();
  eng::Routine CT_Plate();
  eng::Routine CT_Detect();
};
