// Keys of the keyboard and gamepad buttons the engine knows, with stable
// names for bindings and input scripts ("space", "left", "gamepadA").
#pragma once

#include <string_view>

namespace eng {

enum class Key {
  unknown = 0,
  space,
  enter,
  escape,
  backspace,
  tab,
  left,
  right,
  up,
  down,
  a,
  b,
  c,
  d,
  e,
  f,
  g,
  h,
  i,
  j,
  k,
  l,
  m,
  n,
  o,
  p,
  q,
  r,
  s,
  t,
  u,
  v,
  w,
  x,
  y,
  z,
  num0,
  num1,
  num2,
  num3,
  num4,
  num5,
  num6,
  num7,
  num8,
  num9,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  gamepadA,
  gamepadB,
  gamepadX,
  gamepadY,
  gamepadLeftBumper,
  gamepadRightBumper,
  gamepadBack,
  gamepadStart,
  gamepadUp,
  gamepadRight,
  gamepadDown,
  gamepadLeft,
  ctrl,  // either Control key; held, it makes the next key a chord
  shift,
  count
};

std::string_view KeyName(Key key);
// Key::unknown for a name that is not a key.
Key KeyFromName(std::string_view name);

}  // namespace eng
