/*
 * Blends the camera between a start and a goal shot. Two endless routines, one for position and
 * arm and one for angles, apply the blend each frame at the progress Rate returns. Transition only
 * has to replace the start and goal values and restart the progress, or for a cut make start and
 * goal equal.
 */
#include "story/storyCast_camera.h"

#include <cmath>

#include "engine/anim/animatedValues.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"

namespace {

// Takes the shorter way round: from 350 to 10 delta is 20, so t 0.5 gives 360, the same heading as
// 0. The difference b - a must not be below -540, or fmod's negative remainder breaks this.
float LerpAngle(float a, float b, float t) {
  const float delta = std::fmod(b - a + 540.0f, 360.0f) - 180.0f;
  return a + delta * t;
}

}  // namespace

void storyCast_camera::Start() {
  if (!mainCamera) mainCamera = object()->FindChild("Main Camera");
  animator_ = GetComponent<eng::Animator>();
  values_ = GetComponent<eng::AnimatedValues>();
  startPos = goalPos = object()->position();
  if (mainCamera) zoom_startPos = zoom_goalPos = mainCamera->localPosition();
  StartRoutine(CT_Move());
  StartRoutine(CT_Rotate());
}

// Without animated values the stored transitionRate is returned unchanged.
float storyCast_camera::Rate() {
  if (values_) transitionRate = values_->Get(kRateValue, transitionRate);
  return transitionRate;
}

void storyCast_camera::Transition(const eng::Vec3& _moveToPos, const eng::Vec3& _rotateToAngle,
                                  const eng::Vec3& _zoomToPos, float _sec) {
  if (_sec != 0) {
    transitionTime = _sec;
    transitionRate = 0;
    // The animated value is reset as well, since Rate reads it back and a leftover 1 would show
    // the goal shot at once.
    if (values_) values_->Set(kRateValue, 0);
    startPos = object()->position();
    goalPos = _moveToPos;
    if (mainCamera) zoom_startPos = mainCamera->localPosition();
    zoom_goalPos = _zoomToPos;
    // Starts from the angles last applied, so a glide that interrupts another continues from the
    // view on screen.
    startAngle = angle_;
    goalAngle = _rotateToAngle;
    if (animator_) {
      animator_->speed = 1 / _sec;
      animator_->Play(kRateState, 0, 0);
    }
    return;
  }
  // A cut: placed at once and held there; the arm keeps its length.
  startPos = goalPos = _moveToPos;
  // With start equal to goal, the running routines hold this shot at whatever rate they read.
  startAngle = goalAngle = _rotateToAngle;
  if (mainCamera) zoom_startPos = zoom_goalPos = mainCamera->localPosition();
  object()->SetPosition(_moveToPos);
  object()->SetEulerAngles({_rotateToAngle.x, _rotateToAngle.y, 0});
  if (mainCamera) mainCamera->SetLocalEulerAngles({0, 0, _rotateToAngle.z});
  angle_ = _rotateToAngle;
}

eng::Routine storyCast_camera::CT_Move() {
  while (true) {
    const float t = Rate();
    object()->SetPosition(glm::mix(startPos, goalPos, t));
    if (mainCamera) mainCamera->SetLocalPosition(glm::mix(zoom_startPos, zoom_goalPos, t));
    co_await eng::NextFrame();
  }
}

eng::Routine storyCast_camera::CT_Rotate() {
  while (true) {
    const float t = Rate();
    angle_ = {LerpAngle(startAngle.x, goalAngle.x, t), LerpAngle(startAngle.y, goalAngle.y, t),
              LerpAngle(startAngle.z, goalAngle.z, t)};
    object()->SetEulerAngles({angle_.x, angle_.y, 0});
    if (mainCamera) mainCamera->SetLocalEulerAngles({0, 0, angle_.z});
    co_await eng::NextFrame();
  }
}
