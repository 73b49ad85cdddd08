/*
 * Keeps a switch's value and its mark in step. Clicks go through SetIsOn, and Update applies the
 * value again, so a mark assigned later follows too.
 */
#include "engine/ui/toggle.h"

#include "engine/core/object.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/graphic.h"

namespace eng {

bool Toggle::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == on_) return;
  // Stored before the listeners run, so isOn() already gives them the new value.
  on_ = on;
  if (mark) mark->SetEnabled(on_);
  if (!notify) return;
  const auto listeners = onValueChanged;  // a listener may change the list
  for (const auto& f : listeners) f(on_);
}

void Toggle::OnPointerClick(const PointerEvent& e) {
  if (IsInteractable()) SetIsOn(!on_);
}

void Toggle::Update() {
  if (mark) mark->SetEnabled(on_);
}

}  // namespace eng
