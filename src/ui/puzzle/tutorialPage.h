// One page of the tutorial window: fills its picture and its title and text
// in the current language each time it is shown (pictures are drawn at first use).
#pragma once

#include "engine/core/component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class tutorialPage : public eng::Component {
 public:
  int tutorialID = 0;
  eng::Image* picture = nullptr;
  eng::Text* title = nullptr;
  eng::Text* body = nullptr;

  void OnEnable() override;
};
