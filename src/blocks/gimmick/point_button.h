// Placement point of a floor button of a colour.
#pragma once

#include "stage/pointBase.h"

class point_button : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmickOperator/block_button";
  puzzleManager::colorType gimmickColor = puzzleManager::green;

  void Start() override;
  void Fix() override;
};
