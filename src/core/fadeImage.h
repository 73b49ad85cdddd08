// On a full-screen image: fades its colour (alpha included) to a goal colour
// over a number of seconds (the story player's fades).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {
class Image;
}

class fadeImage : public eng::Component {
 public:
  eng::Image* image = nullptr;  // taken from its own object when it starts
  eng::Color sendColor{0, 0, 0, 0};
  float sendSec = 0;

  void Start() override;
  // r, g, b, a from 0 to 1.
  void SetFadeImage(const eng::Vec4& _colorParam, float _sec);

 private:
  eng::Routine CT_Fade();
  eng::RoutineHandle fade_;
};
