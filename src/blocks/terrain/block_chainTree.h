// A tree of repeated segments, each smaller and twisted on the one below,
// painted along a gradient and swaying as a chain.
#pragma once

#include <vector>

#include "blocks/gimmick/blockBase.h"

class block_chainTree : public blockBase {
 public:
  eng::Object* chainObject = nullptr;   // template: segment 0, with a child "model"
  eng::Object* topObject = nullptr;     // template: the crown
  eng::Object* bottomObject = nullptr;  // template: the foot
  eng::Vec3 deltaFirstPosition{0, 0, 0};
  int chainLength = 1;
  float defaultRange = 1;
  float defaultScale = 1;
  float chainRangeValue = 1;
  float chainScaleValue = 1;
  eng::Vec3 chainRotateValue{0, 0, 0};
  eng::Vec3 swingRotateValue{0, 0, 0};
  float swingTime = 0;
  eng::Color topColor, centerColor, bottomColor;
  std::vector<eng::Object*> createChainObjects;            // segments, then the top
  std::vector<eng::Vec3> createChainObjectFirstRotations;  // local Euler, segments only

  void Start() override;
  void Update() override;

 private:
  bool isSwing_ = false;
  float theta_ = 0;
};
