// A tree of cones stacked upward, each smaller, turned and tilted at random
// and painted along a gradient.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_coneTree : public blockBase {
 public:
  eng::Object* asset_coneObject = nullptr;  // template: the cone copied per tier
  eng::Object* model = nullptr;             // template: the trunk and the cone
  int treeSize = 3;
  float coneDistance = 1;
  float coneDistanceRate = 0;
  float scaleRate = 0;
  float randomRotateAngleValue = 0;
  eng::Color coneColorGradation_top, coneColorGradation_center, coneColorGradation_bottom;

  void Start() override;
};
