/*
 * Both the random first turn and the steady spin go through Turn, which picks the axes.
 */
#include "fx/simple_rotate.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"

void simple_rotate::Start() {
  if (!isFirstRandomRotate) return;
  // One number serves all three axes, so 0.5 gives the midpoint of both limits.
  const float t = eng::Random::value();
  Turn(firstRandomRotate[0] + (firstRandomRotate[1] - firstRandomRotate[0]) * t);
}

void simple_rotate::Update() {
  Turn(rotateSpeed * eng::Time::deltaTime());
}

void simple_rotate::Turn(const eng::Vec3& degrees) {
  if (global) {
    object()->SetRotation(eng::EulerToQuat(degrees) * object()->rotation());
  } else {
    object()->Rotate(degrees);
  }
}
