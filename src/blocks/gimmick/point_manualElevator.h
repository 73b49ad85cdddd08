// Placement point of a manual elevator driven by the handles of a colour.
#pragma once

#include "stage/pointBase.h"

class point_manualElevator : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmick/block_manualElevator";
  puzzleManager::colorType gimmickColor = puzzleManager::green;
  int highLength = 1;     // highest lift in cells
  int firstHighLift = 0;  // lift at the start and after a reset

  void Start() override;
  void Fix() override;
};
