// The per-stage background: switches on "default" and the set named by the
// stage's background design.
#pragma once

#include <string>

#include "engine/core/component.h"

class puzzleBackGround : public eng::Component {
 public:
  void SetBackGround(const std::string& BGdesignName);
};
