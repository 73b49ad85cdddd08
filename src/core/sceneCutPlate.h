// Driven by an animation of its "value": eight plates slide down off the
// screen while the window gear grows, opening a cut between movie shots.
#pragma once

#include <array>

#include "engine/core/component.h"

namespace eng {
class Object;
}

class sceneCutPlate : public eng::Component {
 public:
  static constexpr float windowGearScaleRate = 8;

  float value = 0;  // read each frame from the object's animated "value" when it has one
  std::array<eng::Object*, 8> plate{};
  eng::Object* windowGear = nullptr;

  void Start() override;
  void Update() override;
};
