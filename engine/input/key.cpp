/*
 * Turns keys into names and back through one table indexed by the enum's value, so both directions
 * agree.
 */
#include "engine/input/key.h"

#include <array>

namespace eng {

namespace {
// Must keep the order of Key: Key::num0 has value 36, and entry 36 is "0". A key added in the
// middle of the enum needs its name at the same place here.
constexpr std::array<std::string_view, static_cast<size_t>(Key::count)> kNames = {
    "unknown",
    "space",
    "enter",
    "escape",
    "backspace",
    "tab",
    "left",
    "right",
    "up",
    "down",
    "a",
    "b",
    "c",
    "d",
    "e",
    "f",
    "g",
    "h",
    "i",
    "j",
    "k",
    "l",
    "m",
    "n",
    "o",
    "p",
    "q",
    "r",
    "s",
    "t",
    "u",
    "v",
    "w",
    "x",
    "y",
    "z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "f1",
    "f2",
    "f3",
    "f4",
    "f5",
    "f6",
    "f7",
    "f8",
    "f9",
    "f10",
    "f11",
    "f12",
    "gamepadA",
    "gamepadB",
    "gamepadX",
    "gamepadY",
    "gamepadLeftBumper",
    "gamepadRightBumper",
    "gamepadBack",
    "gamepadStart",
    "gamepadUp",
    "gamepadRight",
    "gamepadDown",
    "gamepadLeft",
    "ctrl",
    "shift"};
}  // namespace

std::string_view KeyName(Key key) {
  const auto i = static_cast<size_t>(key);
  // Key::count and other values outside the table read as "unknown".
  return i < kNames.size() ? kNames[i] : kNames[0];
}

Key KeyFromName(std::string_view name) {
  for (size_t i = 1; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Key>(i);
  }
  return Key::unknown;
}

}  // namespace eng
