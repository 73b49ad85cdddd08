// Jitters its object about where it started: each frame a fresh random offset
// of up to half of `shakeVec` times `shakeValue` on each axis.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class simple_shake : public eng::Component {
 public:
  eng::Vec3 shakeVec{0, 0, 0};
  float shakeValue = 0;
  eng::Vec3 firstPos{0, 0, 0};

  void Start() override;
  void Update() override;
};
