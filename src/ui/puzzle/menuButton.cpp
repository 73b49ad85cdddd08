/*
 * Slides an element along a straight line from its start by a fraction of its offset, and offers
 * the screen placement that other UI code shares.
 */
#include "ui/puzzle/menuButton.h"

#include "engine/anim/animatedValues.h"
#include "engine/core/object.h"
#include "engine/ui/rectTransform.h"

void menuButton::Update() {
  if (auto* values = GetComponent<eng::AnimatedValues>()) rate = values->Get("rate", rate);
  PlaceOnScreen(object(), startPos + goalPos * rate);
}

void menuButton::PlaceOnScreen(eng::Object* element, eng::Vec2 screen) {
  eng::Object* parent = element->parent();
  const eng::Vec3 local =
      parent ? parent->InverseTransformPoint(eng::Vec3(screen, 0)) : eng::Vec3(screen, 0);
  // Through the anchored position, so the layout keeps the place.
  auto* rt = eng::RectTransform::Of(element);
  // The part of the local position that comes from the anchors. With local 30 and anchored 10 it
  // is 20, so a target of 50 needs an anchored position of 30.
  const eng::Vec2 reference = eng::Vec2(element->localPosition()) - rt->anchoredPosition();
  rt->SetAnchoredPosition(eng::Vec2(local) - reference);
}
