// Placement point of a switch lever of a colour.
#pragma once

#include "stage/pointBase.h"

class point_switch : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmickOperator/block_switch";
  puzzleManager::colorType gimmickColor = puzzleManager::green;

  void Start() override;
  void Fix() override;
};
