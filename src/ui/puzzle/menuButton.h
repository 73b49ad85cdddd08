// One item of the fan menu: sits between its start and goal positions by
// `rate`, which its own "menuButton_open"/"menuButton_close" animation drives.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class menuButton : public eng::Component {
 public:
  eng::Vec2 startPos{0, 0};  // screen pixels
  eng::Vec2 goalPos{0, 0};   // offset when fanned out
  float rate = 0;            // 0 folded, 1 fanned out

  // Its Update only places it on the screen.
  menuButton() { SetLooksOnly(); }
  void Update() override;
  // Puts a UI element's pivot at a screen point, in step with the canvas layout.
  static void PlaceOnScreen(eng::Object* element, eng::Vec2 screen);
};
