/*
 * Keeps injected events in order until TakeEvents hands them over, and tracks the last pointer
 * position.
 */
#include "engine/input/input.h"

namespace eng {

void Input::Inject(const InputEvent& event) {
  if (event.type == InputEvent::Type::pointerDown || event.type == InputEvent::Type::pointerMove ||
      event.type == InputEvent::Type::pointerUp) {
    pointer_ = event.position;
  }
  queue_.push_back(event);
}

std::vector<InputEvent> Input::TakeEvents() {
  std::vector<InputEvent> out;
  // Leaves queue_ empty, so later events wait for the next call.
  out.swap(queue_);
  return out;
}

void Input::Clear() {
  queue_.clear();
  pointer_ = {0, 0};
}

}  // namespace eng
