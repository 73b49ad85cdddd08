// Named float values that clips animate ("value", "volumeValue") and
// components read every frame.
#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"

namespace eng {

class AnimatedValues : public Component {
 public:
  float Get(const std::string& name, float fallback = 0) const {
    auto it = values.find(name);
    return it != values.end() ? it->second : fallback;
  }
  void Set(const std::string& name, float v) { values[name] = v; }
  std::map<std::string, float> values;
};

}  // namespace eng
