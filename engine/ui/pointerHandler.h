// Mixed into components that take pointer events from the EventSystem. The
// system looks for a handler on the hit element and then up its parents.
#pragma once

#include "engine/core/math.h"

namespace eng {

struct PointerEvent {
  int pointer = 0;  // keys pressing a bound button use negative ids
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  Vec2 delta{0, 0};
};

class PointerHandler {
 public:
  enum Events : unsigned { press = 1, click = 2, drag = 4 };

  PointerHandler() = default;
  PointerHandler(const PointerHandler&) {}
  PointerHandler& operator=(const PointerHandler&) = delete;
  virtual ~PointerHandler();

  // Which events this handler takes (press covers down and up).
  virtual unsigned pointerEvents() const = 0;
  virtual void OnPointerDown(const PointerEvent& e) {}
  virtual void OnPointerUp(const PointerEvent& e) {}
  virtual void OnPointerClick(const PointerEvent& e) {}
  virtual void OnBeginDrag(const PointerEvent& e) {}
  virtual void OnDrag(const PointerEvent& e) {}
  virtual void OnEndDrag(const PointerEvent& e) {}
};

}  // namespace eng
