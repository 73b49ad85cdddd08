// A story character: walks a queue of up to five waypoints, each at its own
// speed, and turns smoothly (200 degrees a second) toward where it goes.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"

class storyCastBase : public eng::Component {
 public:
  static inline const eng::Vec3 moveToPos_null{-999, -999, -999};
  static constexpr float moveSpeed_null = 0;
  static inline const eng::Vec3 lookAtVec_null{-999, -999, -999};
  static constexpr int kQueueLength = 5;
  static constexpr float kTurnSpeed = 200;  // degrees per second
  static constexpr float kArrive = 0.01f;

  std::array<eng::Vec3, kQueueLength> moveToPos;
  std::array<float, kQueueLength> moveSpeed;
  float targetAngle = 0;
  eng::Vec3 lookAtVec = lookAtVec_null;
  float angleY = 0;

  storyCastBase();
  // Empties the queue and starts the walk and turn steps.
  void BaseStart();
  void Set_Move(const eng::Vec3& _moveToPos, float _moveSpeed);
  void Set_LookAt(const eng::Vec3& _lookAtVec);
  // Heading in degrees (0 along +z, 90 along +x, 0 to 360) from `from` to `to`.
  static float GetAim(const eng::Vec3& from, const eng::Vec3& to);
  // A waypoint is queued.
  bool isMoving() const { return moveToPos[0] != moveToPos_null; }

 private:
  eng::Routine CT_Walk();
  eng::Routine CT_Turn();
  void Clear();
};
