// Placement point of a crumbling floor.
#pragma once

#include "stage/pointBase.h"

class point_boro : public pointBase {
 public:
  enum DesignType { yellowSand = 0, nu = 1 };
  static constexpr const char* kBlockPath = "block/gimmick/block_boro";

  // Kept for the designer; every design uses the one template.
  DesignType designType = yellowSand;

  void Start() override;
  void Fix() override { CreateBlock(kBlockPath); }
};
