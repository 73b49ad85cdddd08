// Placement point of a key hole of a colour.
#pragma once

#include "stage/pointBase.h"

class point_keyHole : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmick/block_keyHole";
  puzzleManager::colorType gimmickColor = puzzleManager::green;

  void Start() override;
  void Fix() override;
};
