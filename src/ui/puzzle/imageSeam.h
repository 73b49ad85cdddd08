// Stand-in for a UI image until engine/ui exists: colour and fill amount.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class imageSeam : public eng::Component {
 public:
  eng::Color color{1, 1, 1, 1};
  float fillAmount = 1;
};
