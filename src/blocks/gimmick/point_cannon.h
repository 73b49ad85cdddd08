// Placement point of a cannon, shooting along the point's facing.
#pragma once

#include "stage/pointBase.h"

class point_cannon : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmick/block_cannon";
  void Start() override;
  void Fix() override;
};
