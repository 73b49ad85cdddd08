// Places a UI element one way on portrait screens and another on landscape
// ones, and follows the screen when it turns.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class aspectPlacement : public eng::Component {
 public:
  struct Placement {
    eng::Vec2 anchor{0.5f, 0.5f};
    eng::Vec2 position{0, 0};
  };
  Placement portrait, landscape;

  void Start() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
  int shown_ = -1;  // 0 portrait, 1 landscape
};
