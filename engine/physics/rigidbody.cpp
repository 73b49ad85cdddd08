/*
 * Collects forces in pending_ between frames; Update spends them on velocity, then moves the
 * object with the new velocity.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace eng {

void Rigidbody::AddRelativeForce(const Vec3& localForce) {
  pending_ += object()->rotation() * localForce;
}

void Rigidbody::Update() {
  const float dt = Time::deltaTime();
  Vec3 force = pending_;
  pending_ = Vec3(0);
  if (useGravity) force += Vec3(0, -9.81f, 0) * mass;
  velocity += force * (dt / (mass > 0 ? mass : 1));
  // The clamp stops strong drag from reversing the motion: drag 90 at dt 1/60 would give a factor
  // of -0.5.
  velocity *= std::max(0.0f, 1.0f - drag * dt);
  object()->Translate(velocity * dt);
}

}  // namespace eng
