/*
 * Holds a list of options and a current index, with clicks, steps and direct sets all passing
 * through SetValue.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/text.h"

namespace eng {

bool Dropdown::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  if (value_ >= static_cast<int>(options_.size())) value_ = 0;
}

void Dropdown::SetValue(int value, bool notify) {
  // The inner max keeps the upper bound at 0 for an empty list, where it would be -1.
  value = std::clamp(value, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  if (value == value_) return;
  value_ = value;
  if (!notify) return;
  const auto listeners = onValueChanged;  // a listener may change the list
  for (const auto& f : listeners) f(value_);
}

void Dropdown::Step(int delta) {
  const int n = static_cast<int>(options_.size());
  if (n == 0) return;
  // Adding n handles negative steps: with 3 options, -1 from 0 gives -1, then 2.
  SetValue(((value_ + delta) % n + n) % n);
}

void Dropdown::OnPointerClick(const PointerEvent& e) {
  if (IsInteractable()) Step(1);
}

void Dropdown::Update() {
  // value_ stays in range, so only emptiness needs a test.
  if (captionText) captionText->text = options_.empty() ? "" : options_[value_];
}

void Dropdown::OnCloned(const CloneMap& map) {
  map.Remap(captionText);
}

}  // namespace eng
