// A panel that hands pointer presses, drags and clicks to callbacks (swipe
// areas, full-screen catchers, modal backdrops that swallow input).
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/ui/pointerHandler.h"

namespace eng {

class PointerPanel : public Component, public PointerHandler {
 public:
  using Callback = std::function<void(const PointerEvent&)>;
  Callback onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;

  unsigned pointerEvents() const override { return press | click | drag; }
  void OnPointerDown(const PointerEvent& e) override { Call(onDown, e); }
  void OnPointerUp(const PointerEvent& e) override { Call(onUp, e); }
  void OnPointerClick(const PointerEvent& e) override { Call(onClick, e); }
  void OnBeginDrag(const PointerEvent& e) override { Call(onBeginDrag, e); }
  void OnDrag(const PointerEvent& e) override { Call(onDrag, e); }
  void OnEndDrag(const PointerEvent& e) override { Call(onEndDrag, e); }

 private:
  static void Call(const Callback& f, const PointerEvent& e) {
    if (f) f(e);
  }
};

}  // namespace eng
