// One ball of the rolling-ball event: rolls a cell at a time along a world
// axis, drops down ledges, stops at the first blocked cell and knocks away a
// character in its way.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics.h"

class puzzleEvent_rollingBall;
class turnStateIo;

class puzzleEvent_rollingBall_object : public eng::Component {
 public:
  ::puzzleEvent_rollingBall* puzzleEvent_rollingBall = nullptr;
  std::string asset_hitEffect = "event/rollingBall_hitEffect";
  static constexpr float moveSpeed = 5;
  static constexpr float fallSpeed = 8;
  static constexpr int maxFall = 14;
  float fallSpeedNow = 0;
  bool isMove = false;
  bool isCharaHit = false;
  eng::Object* hitChara = nullptr;
  eng::Object* hitTransform = nullptr;
  eng::Vec3 moveVec{0, 0, 1};
  eng::Vec3 moveToPos{0, 0, 0};
  bool isFallOneFrameLate = false;
  eng::RaycastHit hit;
  bool isFall = false;
  bool isCanPass = false;
  eng::Object* effect_dead = nullptr;

  static inline const eng::Vec3 finishParkPos{0, -9999, 0};

  void Start() override;
  void RollingStart(eng::Vec3 startPoint, eng::Vec3 _moveVec);
  bool CanPass(eng::Vec3 origin, eng::Vec3 direction, bool isCheck);
  // Writes or reads the ball for a turn snapshot (it may still be rolling).
  void TurnState(turnStateIo& io);

 private:
  eng::Routine CT_Rolling();
  void Move();
  void NextMoveToPos();
  void RollFinish();
  void KnockHitChara();
};
