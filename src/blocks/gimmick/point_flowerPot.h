// Placement point of a flower pot.
#pragma once

#include "stage/pointBase.h"

class point_flowerPot : public pointBase {
 public:
  // Scoped: both enumerations have the member `nu`.
  enum class DesignType_Flower { orange = 0, nu = 1 };
  enum class DesignType_Pot { brownWood = 0, nu = 1 };
  static constexpr const char* kBlockPath = "block/gimmick/block_flowerPot";

  // Kept for the designer; every design uses the one template.
  DesignType_Flower designType_Flower = DesignType_Flower::orange;
  DesignType_Pot designType_Pot = DesignType_Pot::brownWood;

  void Start() override { pointName = "flowerPot"; }
  void Fix() override;
};
