// Stand-in for a UI text widget until engine/ui exists: holds the shown text.
#pragma once

#include <string>

#include "engine/core/component.h"

class textSeam : public eng::Component {
 public:
  std::string text;
};
