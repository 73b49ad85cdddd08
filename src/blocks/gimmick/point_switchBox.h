// Placement point of a switch box: solid or passable while its colour is off.
#pragma once

#include "stage/pointBase.h"

class point_switchBox : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmick/block_switchBox";
  enum condition { anActive = 0, Active = 1 };

  puzzleManager::colorType gimmickColor = puzzleManager::green;
  condition defaultCondition = anActive;

  void Start() override;
  void Fix() override;
};
