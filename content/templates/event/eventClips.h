// Animator controllers of the event objects. Every clip moves only the look
// below a "model" child, never an object the event rules place, turn or
// test, so headless play is the same with or without them.
#pragma once

#include <memory>

#include "engine/anim/animatorController.h"

class eventClips {
 public:
  // On a star: "null" (default) shrinks the landed star away, "open" drops it
  // from the sky onto its target mark with a bounce and a ring of light.
  static std::shared_ptr<const eng::AnimatorController> Star();
  // On the ball: "roll" turns "model" about its side axis, rolling forward.
  static std::shared_ptr<const eng::AnimatorController> Ball();
  // On the launcher: "stay" a slow glow of the mouth "model/mouth".
  static std::shared_ptr<const eng::AnimatorController> Launcher();
  // On "wind" (high above the field): "blow" sends the streaks
  // "model/streak_<i>" along the arrow over the field below and nudges
  // "model/arrow" forward.
  static std::shared_ptr<const eng::AnimatorController> Wind();
  // On the tornado's "dangerObject": "spin" turns the funnels
  // "model/funnel_<i>" and the spiral's "deadSpiral/model", stirs the dust
  // "model/dust" and pulses the marker "deadLine_next/model".
  static std::shared_ptr<const eng::AnimatorController> Tornado();
  // On the fire's "dangerObject": "burn" flickers the flames
  // "model/flame_<i>", heaves the lava "model/glow" and pulses the marker of
  // the next level "deadLine_next/model".
  static std::shared_ptr<const eng::AnimatorController> Fire();
  // On an insect: "fly" beats the wings and bobs the body.
  static std::shared_ptr<const eng::AnimatorController> Insect();
  // On the ocean's arrow: "pump" pushes "model" along the arrow and back and
  // spreads the ripple "model/ripple".
  static std::shared_ptr<const eng::AnimatorController> OceanArrow();
  // On a spawned effect: "burst" grows "model" and fades it out, once.
  static std::shared_ptr<const eng::AnimatorController> Burst();

  // Counts of the repeated parts the clips drive.
  static constexpr int kWindStreaks = 8;
  static constexpr int kTornadoFunnels = 3;
  static constexpr int kFireFlames = 14;
};
