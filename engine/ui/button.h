// A button: press, release and click events, colour feedback on its graphic,
// refused while not interactable (its own flag or a canvas group above).
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointerHandler.h"
#include "engine/ui/uiEvent.h"

namespace eng {

class Graphic;

class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.8f, 0.8f, 0.8f, 1};
  Color disabledColor{0.75f, 0.75f, 0.75f, 0.5f};
  Graphic* targetGraphic = nullptr;  // none: the graphic on the same object

  UiEvent onPress, onRelease, onClick;

  // Its Update only tints the graphic; presses come through the pointer events.
  Button() { SetLooksOnly(); }
  bool IsInteractable() const;
  bool isPressed() const { return pressed_ > 0; }

  unsigned pointerEvents() const override { return press | click; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;
  void OnCloned(const CloneMap& map) override;
  void OnDisable() override;
  void Update() override;

 private:
  int pressed_ = 0;  // pointers holding it down
};

}  // namespace eng
