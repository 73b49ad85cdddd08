// Placement point of a water button.
#pragma once

#include "stage/pointBase.h"

class point_waterButton : public pointBase {
 public:
  static constexpr const char* kBlockPath = "block/gimmick/block_waterButton";

  void Start() override;
  void Fix() override { CreateBlock(kBlockPath); }
};
