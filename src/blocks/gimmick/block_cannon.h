// Cannon: a character standing on it is pulled in and shot straight ahead,
// landing in front of the first obstacle within 15 cells.
#pragma once

#include "blocks/gimmick/blockBase.h"
#include "engine/physics/physics.h"

namespace eng {
class Animator;
}
class puzzleCharaBase;

class block_cannon : public blockBase {
 public:
  struct Ray {
    eng::Vec3 origin{0, 0, 0};
    eng::Vec3 direction{0, 0, 1};
  };
  static constexpr float kReach = 15;

  eng::Object* SE_cannon = nullptr;
  eng::Animator* aniCon = nullptr;  // of "model_cannon"
  Ray ray;                          // along the cannon's facing, fixed at start
  eng::RaycastHit hit;
  float range = 0;  // cells to fly
  bool isRun = false;
  eng::Vec3 flyToPos{0, 0, 0};

  void Start() override;
  void BaseReset() override {}
  void Base_OnChara_Stay() override;
  void TurnState(turnStateIo& io) override;

 private:
  eng::RoutineHandle shot_;
  eng::Routine CT_Shot(puzzleCharaBase* rider);
};
