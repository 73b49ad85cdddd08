// Conveyor belt: as soon as a character stands still on it, carries it along
// the belt line to the first cell that is not a belt of the same direction,
// or to the last free cell before an obstacle.
#pragma once

#include <array>

#include "blocks/gimmick/blockBase.h"
#include "engine/physics/physics.h"

namespace eng {
class Animator;
}

class block_beltconveyer : public blockBase {
 public:
  enum direction { right = 0, left = 1, forward = 2, back = 3 };
  struct Ray {
    eng::Vec3 origin{0, 0, 0};
    eng::Vec3 direction{0, 0, 1};
  };
  static constexpr int kMaxRun = 30;

  std::array<eng::Object*, 2> parts{};  // "parts_0" upstream end, "parts_1" downstream end
  direction directionVec = forward;
  eng::Animator* aniCon = nullptr;  // template
  eng::Object* SE_action = nullptr;
  bool connectX = false;  // never used
  bool connectZ = false;  // scratch of the end-piece choice
  Ray ray, downRay;
  eng::RaycastHit hit;

  void Start() override;
  void Base_OnChara_Start() override;
  void Base_OnChara_End() override;
  void TurnState(turnStateIo& io) override;

  // Cells the belt line carries a character standing at `p` along `d`.
  int RunLength(const eng::Vec3& p, const eng::Vec3& d);
  static eng::Vec3 Vector(direction d);

 private:
  void ChooseEndPieces();
  eng::Routine CT_Carry();
};
