// Terrain block with plain top/middle/bottom variants: solid ground that keeps
// the variant matching its column.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_stage_3cube : public blockBase {
 public:
  enum type { top = 0, middle = 1, bottom = 2 };

  eng::Object* useBlock = nullptr;
  type cubeType = top;

  void Start() override;
  // Keeps "top", "middle" or "bottom" after the same terrain above and below.
  void PartsSetActive();
};
