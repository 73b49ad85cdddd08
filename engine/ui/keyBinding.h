// Keys that press the button (or panel) on this object as a pointer would:
// down on key press, up and click on release. Only while the element is the
// topmost thing at its own centre, so every guard of pointer input applies.
// While Ctrl is held only the chords press (`ctrlKeys`, `ctrlShiftKeys`), so
// Ctrl+Z never reaches the button of plain Z.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/input/key.h"

namespace eng {

class KeyBinding : public Component {
 public:
  KeyBinding() = default;
  explicit KeyBinding(std::vector<Key> k) : keys(std::move(k)) {}
  std::vector<Key> keys;
  std::vector<Key> ctrlKeys;       // with Ctrl held (and not Shift)
  std::vector<Key> ctrlShiftKeys;  // with Ctrl and Shift held

  bool Binds(Key k) const { return Has(keys, k); }
  bool Binds(Key k, bool ctrl, bool shift) const {
    if (!ctrl) return Has(keys, k);
    return Has(shift ? ctrlShiftKeys : ctrlKeys, k);
  }

 private:
  static bool Has(const std::vector<Key>& list, Key k) {
    for (Key b : list) {
      if (b == k) return true;
    }
    return false;
  }
};

}  // namespace eng
