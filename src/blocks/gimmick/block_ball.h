// Rolling ball: a one-cell block that a character pushes by walking into it.
// It rolls one cell, falls when the ground below is gone, and presses a
// character it lands on. The character manager counts it as running.
#pragma once

#include <string>

#include "blocks/gimmick/blockBase.h"
#include "engine/physics/physics.h"

class block_ball : public blockBase {
 public:
  enum BallType { ball = 0, nuts = 1 };

  bool isMoveToing = false;
  bool isFall = false;
  bool isDead = false;
  eng::Object* model = nullptr;
  BallType ballType = ball;
  eng::Vec3 moveToPos{0, 0, 0};
  eng::Vec3 firstPos{0, 0, 0};
  float moveSpeed = 2;
  static constexpr float moveSpeedRate = 1.5f;
  eng::Vec3 pos_was{0, 0, 0};
  eng::Vec3 pos_delta{0, 0, 0};
  std::string onBlockName = "null";
  eng::Object* onBlockObject = nullptr;
  int checkFallCount = 0;
  eng::RaycastHit hit;

  void Start() override;
  // One cell along `direction` from `origin` is free for the ball.
  bool CanPass(eng::Vec3 origin, eng::Vec3 direction, bool isCheck);
  // The push of a character's step (moveName "null").
  void Action_Move(eng::Vec3 direction, const std::string& moveName);
  void ReloadCheckFall();
  void BaseReset() override;
  void Base_NearChara_Start() override;
  void Base_NearChara_End() override {}
  void TurnState(turnStateIo& io) override;

 private:
  void Move();
  void Arrive();
  void GetOnBlockName();
  void ApplyRestingRules();
  void CheckFall();
  eng::Routine CT_Move();
  eng::Routine CT_Fall();
};
