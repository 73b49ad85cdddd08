// On a layout's root: the settings of the stage's world event object, as the
// stage file gives them; the event scripts read them by key.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

class stageEventSetting : public eng::Component {
 public:
  std::vector<std::pair<std::string, std::string>> values;

  // The value of `key`, or "null" when the stage file does not set it.
  std::string Get(const std::string& key) const;
};
