// The fan-out menu in the corner: a press on the menu button unfolds its
// items one after another along an arc and folds them back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class menuManager : public eng::Component {
 public:
  std::vector<eng::Object*> menuButton;  // the items, in order
  bool isOpen = false;
  static constexpr float animationInterval = 0.06f;
  bool isRunning = false;  // an open or close sequence runs

  void Start() override;
  // Keeps its place when the canvas is laid out anew.
  void Update() override;
  // Bound to the menu button (and Escape): unfolds or folds the menu.
  void PushMenuButton();
  // Bound to every item beside its own action: folds the menu.
  void PushAnyMenuButton();

 private:
  eng::Routine CT_PlayItems(std::string state);
  eng::Vec2 position_{0, 0};  // screen pixels
};
