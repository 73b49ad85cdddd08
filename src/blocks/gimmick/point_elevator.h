// Placement point of a coloured elevator.
#pragma once

#include "stage/pointBase.h"

class point_elevator : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmick/block_elevator";
  puzzleManager::colorType gimmickColor = puzzleManager::green;
  int highLength = 1;  // travel in cells

  void Start() override;
  void Fix() override;
};
