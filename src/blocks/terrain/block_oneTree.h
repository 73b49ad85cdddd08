// A single modelled tree, sized and turned at random when the point reloads it.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_oneTree : public blockBase {
 public:
  float scaleMax = 1;
  float scaleMin = 1;
  bool randomRotate = false;

  void Start() override;
  // Sizes and turns the child "model" from the settings.
  void Reload();
};
