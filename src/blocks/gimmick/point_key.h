// Placement point of a key.
#pragma once

#include "stage/pointBase.h"

class point_key : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmick/block_key";
  void Start() override;
  void Fix() override;
};
