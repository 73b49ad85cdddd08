// Placement point of a truck with the rail pieces it lays from its cell.
#pragma once

#include <vector>

#include "blocks/gimmick/block_truck.h"
#include "stage/pointBase.h"

class point_truck : public pointBase {
 public:
  static constexpr char kBlockPath[] = "block/gimmick/block_truck";
  std::vector<block_truck::railType> rail;

  void Start() override;
  void Fix() override;
};
