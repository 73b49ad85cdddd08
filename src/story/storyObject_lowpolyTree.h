// A tree of the story and movie sets: settles on the ground below it with a
// random size (1.0 to 1.6) and heading.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/physics.h"

class storyObject_lowpolyTree : public eng::Component {
 public:
  static constexpr float kRayLength = 1000;
  eng::RaycastHit hit;

  void Start() override;
};
