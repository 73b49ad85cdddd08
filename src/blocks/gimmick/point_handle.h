// Placement point of a handle of a colour.
#pragma once

#include "stage/pointBase.h"

class point_handle : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmickOperator/block_handle";
  puzzleManager::colorType gimmickColor = puzzleManager::green;

  void Start() override;
  void Fix() override;
};
