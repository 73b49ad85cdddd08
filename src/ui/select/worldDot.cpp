#include "ui/select/worldDot.h"

#include <cmath>

#include "engine/core/object.h"

void worldDot::SetBridge(const worldDot& nextDot) {
  eng::Object* bridge = object()->FindChild("bridgeOrigin");
  if (!bridge) return;
  bridge->SetActive(true);
  const eng::Vec3 d = nextDot.object()->position() - object()->position();
  if (glm::length(d) < 1e-4f) return;
  // Dots lie in the screen plane: a turn about z puts x along the way.
  const float angle = glm::degrees(std::atan2(d.y, d.x));
  bridge->SetEulerAngles({0, 0, angle});
}

void worldDot::DeleteBridge() {
  if (eng::Object* bridge = object()->FindChild("bridgeOrigin")) bridge->SetActive(false);
}

void worldDot::SetIsOn(bool isOn) {
  if (eng::Object* on = object()->FindChild("worldDotIsOn")) on->SetActive(isOn);
}
