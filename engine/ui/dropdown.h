// A choice among texts, shown on its caption. A click steps to the next
// option (after the last comes the first); listeners hear every change.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointerHandler.h"

namespace eng {

class Text;

class Dropdown : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Text* captionText = nullptr;
  std::vector<std::function<void(int)>> onValueChanged;

  const std::vector<std::string>& options() const { return options_; }
  // Replaces the options; the value is kept when still in range, else 0.
  void SetOptions(std::vector<std::string> options);
  int value() const { return value_; }
  // Out-of-range values are clamped; listeners are told only on a change.
  void SetValue(int value, bool notify = true);
  // Steps by `delta` options, wrapping around.
  void Step(int delta);
  bool IsInteractable() const;

  unsigned pointerEvents() const override { return click; }
  void OnPointerClick(const PointerEvent& e) override;
  void OnCloned(const CloneMap& map) override;
  void Update() override;

 private:
  std::vector<std::string> options_;
  int value_ = 0;
};

}  // namespace eng
