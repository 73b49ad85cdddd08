// A mine support pole stacked to a height, every piece facing the block's way.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_subPole : public blockBase {
 public:
  int highLength = 1;
  eng::Object* asset_top = nullptr;     // "asset/top"
  eng::Object* asset_middle = nullptr;  // "asset/middle"
  eng::Object* asset_bottom = nullptr;  // "asset/bottom"

  void Start() override;
};
