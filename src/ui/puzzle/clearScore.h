// The clear and perfect totals of the save data, shown on the stage select.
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
