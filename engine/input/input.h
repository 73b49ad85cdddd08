// The queue of raw input events of all devices (mouse and touch as pointers,
// keyboard, gamepad as keys). Window backends and tests/input scripts inject
// events; the UI's EventSystem drains them once a frame, so input reaches the
// game only through UI elements.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace eng {

struct InputEvent {
  enum class Type { pointerDown, pointerMove, pointerUp, keyDown, keyUp };
  Type type = Type::pointerDown;
  int pointer = 0;      // 0 the mouse, touches from 1
  Vec2 position{0, 0};  // screen pixels, origin bottom-left
  Key key = Key::unknown;

  static InputEvent PointerDown(Vec2 p, int pointer = 0) {
    return {Type::pointerDown, pointer, p, Key::unknown};
  }
  static InputEvent PointerMove(Vec2 p, int pointer = 0) {
    return {Type::pointerMove, pointer, p, Key::unknown};
  }
  static InputEvent PointerUp(Vec2 p, int pointer = 0) {
    return {Type::pointerUp, pointer, p, Key::unknown};
  }
  static InputEvent KeyDown(Key k) { return {Type::keyDown, 0, {0, 0}, k}; }
  static InputEvent KeyUp(Key k) { return {Type::keyUp, 0, {0, 0}, k}; }
};

class Input {
 public:
  static void Inject(const InputEvent& event);
  // The queued events in order; the queue is empty afterwards.
  static std::vector<InputEvent> TakeEvents();
  // Last known place of the mouse or first touch.
  static Vec2 pointerPosition() { return pointer_; }
  static void Clear();

 private:
  static inline std::vector<InputEvent> queue_;
  static inline Vec2 pointer_{0, 0};
};

}  // namespace eng
