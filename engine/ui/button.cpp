/*
 * Turns pointer events into press, release and click callbacks, and picks the graphic's tint each
 * update from the resulting state.
 */
#include "engine/ui/button.h"

#include "engine/core/object.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/graphic.h"

namespace eng {

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

void Button::OnPointerDown(const PointerEvent& e) {
  if (!IsInteractable()) return;
  ++pressed_;
  onPress.Invoke();
}

void Button::OnPointerUp(const PointerEvent& e) {
  // Does not ask IsInteractable: a button switched off while held must still report its release.
  if (pressed_ == 0) return;
  --pressed_;
  onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEvent& e) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnCloned(const CloneMap& map) {
  map.Remap(targetGraphic);
}

void Button::OnDisable() {
  // Releases that arrive after this find no press and stay silent.
  pressed_ = 0;
}

void Button::Update() {
  Graphic* g = targetGraphic ? targetGraphic : GetComponent<Graphic>();
  if (!g) return;
  g->SetTint(!IsInteractable() ? disabledColor : isPressed() ? pressedColor : normalColor);
}

}  // namespace eng
