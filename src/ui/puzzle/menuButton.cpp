#include "ui/puzzle/menuButton.h"

#include "engine/anim/animatedValues.h"
#include "engine/core/object.h"

void menuButton::Update() {
  if (auto* values = GetComponent<eng::AnimatedValues>()) rate = values->Get("rate", rate);
  const eng::Vec2 p = startPos + goalPos * rate;
  object()->SetPosition({p.x, p.y, object()->position().z});
}
