// An on/off switch: a click flips it (when interactable), its mark graphic is
// drawn while on, and listeners hear every change of value.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointerHandler.h"

namespace eng {

class Graphic;

class Toggle : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Graphic* mark = nullptr;  // shown while on
  std::vector<std::function<void(bool)>> onValueChanged;

  bool isOn() const { return on_; }
  // Listeners are told only when the value changes and `notify` is set.
  void SetIsOn(bool on, bool notify = true);
  bool IsInteractable() const;

  unsigned pointerEvents() const override { return press | click; }
  void OnPointerClick(const PointerEvent& e) override;
  void OnCloned(const CloneMap& map) override { map.Remap(mark); }
  void Update() override;

 private:
  bool on_ = false;
};

}  // namespace eng
