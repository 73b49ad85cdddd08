// Ice tile: a character that has finished a step on it slides on over all
// connected ice in the direction it faces, and may push a second character
// standing on ice ahead of it.
#pragma once

#include "blocks/gimmick/blockBase.h"
#include "engine/physics/physics.h"
#include "stage/pointBase.h"

class block_ice : public blockBase {
 public:
  // Longest slide searched before the search gives up.
  static constexpr int kMaxSlideCells = 30;
  static constexpr float kSlideSpeed = 6.0f;

  pointBase::Ray ray, downRay;
  eng::RaycastHit hit;
  bool isRunning_SlipAction = false;

  void Start() override;
  void Base_OnChara_Start() override {}
  void Base_OnChara_Stay() override;
  void TurnState(turnStateIo& io) override;
  bool ReadsCharaFacing() const override { return true; }

  // Slides the riding character along `v`, or along its facing when `v` is zero.
  void SlipAction(eng::Vec3 v);

 private:
  eng::RoutineHandle slip_;
  eng::Routine CT_SlipAction(eng::Vec3 v);
};
