// The star ship: eight gears that turn with the engine, two wings that swing
// and lean into a curve, and the little solar system on its deck. The movie
// animates the values "engineSpeed", "engineValue" and "curveValueR" on it.
#pragma once

#include <array>

#include "engine/core/component.h"

namespace eng {
class AnimatedValues;
class Object;
}  // namespace eng

class starShip : public eng::Component {
 public:
  float engineSpeed = 1;
  float engineValue = 1;
  float curveValueR = 0;
  std::array<eng::Object*, 8> gear{};
  static constexpr std::array<float, 8> gearRotateRate = {1, 1, -1, -1, 1, -1, -1, 1};
  eng::Object* wingR = nullptr;
  eng::Object* wingL = nullptr;
  eng::Object* solarSystemObject = nullptr;

  void Start() override;
  void Update() override;

 private:
  eng::AnimatedValues* values_ = nullptr;
  float theta_ = 0;
};
