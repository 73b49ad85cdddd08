// Placement point of a switch fence; knows which way it faces so the fence
// can find its neighbours on either side.
#pragma once

#include "stage/pointBase.h"

class point_switchFence : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmick/block_switchFence";
  enum vectorType { right = 0, left = 1, forward = 2, back = 3 };
  enum designType_ { bronzeMine = 0, nu = 1 };

  puzzleManager::colorType color = puzzleManager::green;
  bool defaultIsOpen = false;  // open while the colour is off
  vectorType forwardType = forward;
  designType_ designType = bronzeMine;  // kept; the template does not depend on it

  void Start() override;
  void Fix() override;
  // The facing from a forward vector's largest component; vertical keeps `was`.
  static vectorType ForwardTypeOf(const eng::Vec3& forwardVec, vectorType was);
};
