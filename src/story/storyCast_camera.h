// The story camera: a pivot with the camera on an arm behind it. A transition
// either cuts to a shot or glides there; the glide's progress is the value
// "transitionRate" that the pivot's animation "storyCamera_rate" runs from 0
// to 1 in one second (played at speed 1 / seconds).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {
class Animator;
class AnimatedValues;
class Object;
}  // namespace eng

class storyCast_camera : public eng::Component {
 public:
  static inline const char* kRateState = "storyCamera_rate";
  static inline const char* kRateValue = "transitionRate";

  eng::Object* mainCamera = nullptr;  // the pivot's child "Main Camera"
  float transitionRate = 1;
  float transitionTime = 0;
  eng::Vec3 startPos{0, 0, 0}, goalPos{0, 0, 0};
  eng::Vec3 zoom_startPos{0, 0, 0}, zoom_goalPos{0, 0, 0};
  // x pivot pitch, y pivot heading, z camera roll, degrees.
  eng::Vec3 startAngle{0, 0, 0}, goalAngle{0, 0, 0};

  void Start() override;
  void Transition(const eng::Vec3& _moveToPos, const eng::Vec3& _rotateToAngle,
                  const eng::Vec3& _zoomToPos, float _sec);

 private:
  eng::Routine CT_Move();
  eng::Routine CT_Rotate();
  float Rate();
  eng::Animator* animator_ = nullptr;
  eng::AnimatedValues* values_ = nullptr;
  eng::Vec3 angle_{0, 0, 0};  // the angles last applied
};
