// One insect of the flower-breaker swarm: hidden, circling above the stage,
// diving onto a flower, or flying away.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"

class puzzleEvent_bugFlowerBreakerMushi : public eng::Component {
 public:
  enum ActionType { _none = 0, moveRotate = 1, attackFlower = 2, moveExit = 3 };

  ActionType actionType = _none;
  std::array<eng::Vec3, 16> moveRotatePassingPoints{};
  int moveRotatePassingPoints_moveToPosID = 0;
  eng::Vec3 targetFlowerPosition{0, 0, 0};
  float angleY = 0, targetAngle = 0;

  static constexpr float ringRadius = 6, ringHeight = 8;
  static constexpr float rotateSpeed = 9, rotateTurnSpeed = 100, attackTurnSpeed = 400;

  void Start() override;
  void SetActionType(ActionType _actionType);
  void SetTargetFlowerPosition(eng::Vec3 _pos) { targetFlowerPosition = _pos; }

 private:
  bool pointsReady_ = false;
  eng::RoutineHandle actionLine_;
  void FillPassingPoints();
  // Turns the heading towards direction `d` at `speed` degrees per second.
  void TurnTowards(const eng::Vec3& d, float speed);
  eng::Routine CT_MoveRotate();
  eng::Routine CT_ActionLine_flowerAttack();
  eng::Routine CT_ActionLine_moveExit();
};
