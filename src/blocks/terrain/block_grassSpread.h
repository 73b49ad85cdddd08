// A patch of small plants or pebbles: copies of the templates under
// "grassOrigin" scattered, sized and tilted at random around it.
#pragma once

#include <vector>

#include "blocks/gimmick/blockBase.h"

class block_grassSpread : public blockBase {
 public:
  float minSize = 0.2f, maxSize = 0.6f;
  float minRange = 0, maxRange = 0.35f;
  eng::Vec3 randomRotate_min{0, 0, 0}, randomRotate_max{0, 0, 0};
  int createCount = 0;
  std::vector<eng::Object*> assets;  // the children of "grassOrigin" at start
  eng::Object* grassOrigin = nullptr;

  void Start() override;
};
