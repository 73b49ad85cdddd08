// The keyboard keys and gamepad buttons of the puzzle screen's controls. Keys
// only press UI buttons (eng::KeyBinding), so every guard of a tap applies.
#pragma once

#include <vector>

#include "engine/input/key.h"

namespace eng {
class KeyBinding;
}

class puzzleControlKeys {
 public:
  // Screen directions, in the order of the pad's arrows at camera yaw 0.
  enum screenDirection { up = 0, right = 1, down = 2, left = 3 };
  // Context-button slots that have keys of their own.
  static constexpr int kSlotsWithKeys = 3;

  // Arrow key, WASD letter and d-pad button of a screen direction.
  static std::vector<eng::Key> Direction(screenDirection direction);
  // The press of the context button in a slot (a handle's right turn):
  // digit 1..3 and gamepad A, B, X; none past the keyed slots.
  static std::vector<eng::Key> SlotPrimary(int slot);
  // A handle's left turn in a slot: Z, X, C and (first slot) the left bumper.
  static std::vector<eng::Key> SlotSecondary(int slot);
  static std::vector<eng::Key> CharaChange();
  // Undo: Backspace, Ctrl+Z and the gamepad's back button; redo: Ctrl+Y and
  // Ctrl+Shift+Z (no gamepad button is left for it).
  static void BindUndo(eng::KeyBinding& binding);
  static void BindRedo(eng::KeyBinding& binding);
  static std::vector<eng::Key> Hint();
  static std::vector<eng::Key> Menu();
};
