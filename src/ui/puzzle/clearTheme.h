// The clear banner's two gears roll with the banner as it slides in.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"

class clearTheme : public eng::Component {
 public:
  eng::Vec3 firstPos{0, 0, 0};
  std::array<eng::Object*, 2> gear{};  // "gear_R", "gear_L"
  static constexpr float rollTime = 8.0f;

  void Start() override;

 private:
  eng::Routine CT_RollGears();
};
