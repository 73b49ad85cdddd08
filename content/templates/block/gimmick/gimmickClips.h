// Animator controllers of the gimmick templates: one per gimmick, with the
// state names the blocks play. Clips move only the visual parts below the
// animator (never a collider), so headless play stays as it was.
#pragma once

#include <memory>

#include "engine/anim/animatorController.h"

class gimmickClips {
 public:
  // On "gimmickBridgeAxie" (a hinge at the deck's edge): "open" swings the
  // deck down into place, "close" folds it up.
  static std::shared_ptr<const eng::AnimatorController> Bridge();
  // On "moveObject": "open" sinks the bars "move" into the rail, "close"
  // raises them.
  static std::shared_ptr<const eng::AnimatorController> Fence();
  // On the key hole's model: "stay" a gentle glint, "open" a turn and sink.
  static std::shared_ptr<const eng::AnimatorController> KeyHole();
  // On the cannon's model: "stay" at rest, "shot" a recoil.
  static std::shared_ptr<const eng::AnimatorController> Cannon();
  // On the belt's model: its child "arrows" glide in "rotate", slow down
  // and stop in "speedDown".
  static std::shared_ptr<const eng::AnimatorController> Belt();
  // On the cart: "model_truck_run" rattles, "model_truck_stop" settles.
  static std::shared_ptr<const eng::AnimatorController> Truck();
  // On the jump splash block: "splash" squashes its "model" and springs.
  static std::shared_ptr<const eng::AnimatorController> Splash();
};
