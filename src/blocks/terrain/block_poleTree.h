// A pole tree or pillar: a foot, middle pieces stacked to a height and a top,
// each turned by the design's angle rule; its collider spans the height.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_poleTree : public blockBase {
 public:
  enum AngleType { random90 = 0, random180 = 1, randomValue = 2 };
  int highLength = 1;
  AngleType angleType = random90;
  eng::Object* asset_top = nullptr;     // "asset/top"
  eng::Object* asset_middle = nullptr;  // "asset/middle"
  eng::Object* asset_bottom = nullptr;  // "asset/bottom"
  eng::Object* collider = nullptr;      // "collider", one cell tall at scale 1

  void Start() override;
  // Degrees about the vertical axis drawn by the angle rule.
  float DrawAngle() const;
};
