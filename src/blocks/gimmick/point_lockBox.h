// Placement point of a lock box.
#pragma once

#include "stage/pointBase.h"

class point_lockBox : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmick/block_lockBox";
  void Start() override;
  void Fix() override;
};
