// An ornament hanging down from its cell: a mount, a chain of middle pieces
// and the hanging end, all facing the block's way.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_suspend : public blockBase {
 public:
  int length = 1;
  eng::Object* asset_top = nullptr;     // "asset/top": the ceiling mount
  eng::Object* asset_middle = nullptr;  // "asset/middle"
  eng::Object* asset_bottom = nullptr;  // "asset/bottom": the hanging end

  void Start() override;
};
