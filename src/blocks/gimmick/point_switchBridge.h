// Placement point of a switch bridge of a colour.
#pragma once

#include "stage/pointBase.h"

class point_switchBridge : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmick/block_switchBridge";
  puzzleManager::colorType color = puzzleManager::green;
  bool defaultIsOn = false;  // in place while the colour is off

  void Start() override;
  void Fix() override;
};
