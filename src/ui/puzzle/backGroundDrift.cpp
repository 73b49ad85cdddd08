/*
 * Integrates a shared velocity plus a sine swing for the direct children, and turns the parent by
 * an angle computed from accumulated time.
 */
#include "ui/puzzle/backGroundDrift.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"

void backGroundDrift::Update() {
  const float dt = eng::Time::deltaTime();
  time_ += dt;
  if (spin != 0) object()->SetLocalEulerAngles({0, spin * time_, 0});
  const float span = high - low;
  int i = 0;
  for (eng::Object* child : object()->children()) {
    // Each child swings on its own phase.
    const float phase = static_cast<float>(i++) * 1.7f;
    const float s = std::sin(time_ * swaySpeed + phase) * sway;
    eng::Vec3 p = child->localPosition() + (velocity + eng::Vec3(s, 0, s * 0.6f)) * dt;
    if (span > 0) {
      // Shifting by the whole span keeps the overshoot: with limits -40 and 40, a child at -40.5
      // reappears at 39.5.
      if (p.y < low) p.y += span;
      if (p.y > high) p.y -= span;
    }
    child->SetLocalPosition(p);
  }
}
