// Placement point of an ice tile.
#pragma once

#include "stage/pointBase.h"

class point_ice : public pointBase {
 public:
  static constexpr const char* kBlockPath = "block/gimmick/block_ice";

  void Start() override;
  void Fix() override { CreateBlock(kBlockPath); }
};
