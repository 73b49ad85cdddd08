// The clear banner: its two gears roll with the banner as it slides in, and
// it fades away while the cleared attempt is replayed.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"

class clearTheme : public eng::Component {
 public:
  eng::Vec3 firstPos{0, 0, 0};
  std::array<eng::Object*, 2> gear{};  // "gear_R", "gear_L"
  static constexpr float rollTime = 8.0f;
  static constexpr float fadeSpeed = 4.0f;  // alpha per second

  void Start() override;
  void Update() override;

 private:
  eng::Routine CT_RollGears();
};
