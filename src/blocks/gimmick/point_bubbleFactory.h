// Placement point of a bubble factory.
#pragma once

#include "stage/pointBase.h"

class point_bubbleFactory : public pointBase {
 public:
  static constexpr const char* kBlockPath = "block/gimmick/block_bubbleFactory";

  void Start() override;
  void Fix() override { CreateBlock(kBlockPath); }
};
