// Moves the children of a background set: falling rain and leaves, rising
// bubbles and embers, wandering fireflies, a slowly turning sky. Children
// leave at one height and come back at the other.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class backGroundDrift : public eng::Component {
 public:
  eng::Vec3 velocity{0, 0, 0};  // units per second, every child
  float sway = 0;               // sideways swing, units per second at its peak
  float swaySpeed = 1;          // radians per second
  float spin = 0;               // degrees per second about the vertical axis
  float low = -40, high = 40;   // local heights between which children wrap

  backGroundDrift() { SetLooksOnly(); }
  void Update() override;

 private:
  float time_ = 0;
};
