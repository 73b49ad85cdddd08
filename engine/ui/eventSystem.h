// Routes input events to the UI: a pointer press goes to the handler of the
// topmost raycast target under it (or the nearest parent that handles it) and
// captures the pointer until release; a click needs the release over the same
// handler; a drag past the threshold goes to the nearest drag handler. Bound
// keys press their buttons (see KeyBinding).
#pragma once

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace eng {

class PointerHandler;
class Object;

class EventSystem {
 public:
  // Drains the input queue and routes every event (once a frame, before Update).
  static void Dispatch();
  static void Handle(const InputEvent& event);
  // The handler taking `events` for the topmost element at `screen`, or none.
  static PointerHandler* HandlerAt(Vec2 screen, unsigned events);
  // Handler of `events` on `object` or its nearest parent.
  static PointerHandler* HandlerOf(Object* object, unsigned events);
  static void Forget(const PointerHandler* handler);
  // Drops every press in progress (scene changes, tests).
  static void Reset();
  static inline float dragThreshold = 10;  // pixels
};

}  // namespace eng
