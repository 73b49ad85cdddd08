/*
 * Holds the key tables that tie the puzzle controls to keyboard and gamepad. Most calls return a
 * fresh list, while undo and redo write into a binding because they need modifier lists too.
 */
#include "ui/puzzle/puzzleControlKeys.h"

#include "engine/ui/keyBinding.h"

using eng::Key;

std::vector<Key> puzzleControlKeys::Direction(screenDirection direction) {
  switch (direction) {
    case up:
      return {Key::up, Key::w, Key::gamepadUp};
    case right:
      return {Key::right, Key::d, Key::gamepadRight};
    case down:
      return {Key::down, Key::s, Key::gamepadDown};
    case left:
      return {Key::left, Key::a, Key::gamepadLeft};
  }
  return {};
}

std::vector<Key> puzzleControlKeys::SlotPrimary(int slot) {
  // Both tables are sized by kSlotsWithKeys; raising it means adding entries here and in
  // SlotSecondary.
  static const Key digits[kSlotsWithKeys] = {Key::num1, Key::num2, Key::num3};
  static const Key pad[kSlotsWithKeys] = {Key::gamepadA, Key::gamepadB, Key::gamepadX};
  // Slots count from 0, so slot 2 gives 3 and X, and slot 3 gives an empty list.
  if (slot < 0 || slot >= kSlotsWithKeys) return {};
  std::vector<Key> keys = {digits[slot], pad[slot]};
  if (slot == 0) keys.push_back(Key::gamepadRightBumper);
  return keys;
}

std::vector<Key> puzzleControlKeys::SlotSecondary(int slot) {
  static const Key letters[kSlotsWithKeys] = {Key::z, Key::x, Key::c};
  if (slot < 0 || slot >= kSlotsWithKeys) return {};
  std::vector<Key> keys = {letters[slot]};
  if (slot == 0) keys.push_back(Key::gamepadLeftBumper);
  return keys;
}

std::vector<Key> puzzleControlKeys::CharaChange() {
  return {Key::space, Key::tab, Key::gamepadY};
}

void puzzleControlKeys::BindUndo(eng::KeyBinding& binding) {
  binding.keys = {Key::backspace, Key::gamepadBack};
  // Z is also slot 0's secondary key, so here it goes in the Ctrl list, not among the plain keys.
  binding.ctrlKeys = {Key::z};
}

void puzzleControlKeys::BindRedo(eng::KeyBinding& binding) {
  binding.ctrlKeys = {Key::y};
  binding.ctrlShiftKeys = {Key::z};
}

std::vector<Key> puzzleControlKeys::Hint() {
  return {Key::h};
}

std::vector<Key> puzzleControlKeys::Menu() {
  return {Key::escape, Key::gamepadStart};
}
