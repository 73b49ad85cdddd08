// The clear and perfect counters of the stage select: the in-memory sums.
#pragma once

#include "engine/core/component.h"

namespace eng {
class Text;
}

class clearScore : public eng::Component {
 public:
  eng::Text* clearText = nullptr;
  eng::Text* perfectText = nullptr;

  void ReloadScoreText();
};
