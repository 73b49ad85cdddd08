// Keys that press the button (or panel) on this object as a pointer would:
// down on key press, up and click on release. Only while the element is the
// topmost thing at its own centre, so every guard of pointer input applies.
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

  bool Binds(Key k) const {
    for (Key b : keys) {
      if (b == k) return true;
    }
    return false;
  }
};

}  // namespace eng
