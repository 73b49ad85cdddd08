// A free body for decorative pieces: forces change its velocity, the velocity
// moves its object. No collisions; gravity only when asked for.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Rigidbody : public Component {
 public:
  float mass = 1;
  float drag = 0;  // velocity lost per second, as a fraction
  bool useGravity = false;
  Vec3 velocity{0, 0, 0};

  // Forces act as one impulse over the next frame (force x frame time / mass).
  void AddForce(const Vec3& worldForce) { pending_ += worldForce; }
  void AddRelativeForce(const Vec3& localForce);
  void Update() override;

 private:
  Vec3 pending_{0, 0, 0};
};

}  // namespace eng
