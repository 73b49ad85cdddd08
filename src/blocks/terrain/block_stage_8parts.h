// Terrain block assembled from eight octant pieces, each chosen by which of
// its three outer neighbours hold the same terrain.
#pragma once

#include "blocks/gimmick/blockBase.h"

namespace eng {
class Object;
}
class terrainAround;

class block_stage_8parts : public blockBase {
 public:
  static constexpr const char* body = "cube_body";
  static constexpr const char* corner = "cube_corner";
  static constexpr const char* sideX = "cube_side_x";
  static constexpr const char* sideY = "cube_side_y";
  static constexpr const char* sideZ = "cube_side_z";

  // parts[x][y][z]: the octant "parts_xyz", 1 on the +X, +Y, +Z side.
  eng::Object* parts[2][2][2] = {};

  void Start() override;
  // The piece octant (x, y, z) shows, or nullptr for an inner octant.
  static const char* PieceFor(int x, int y, int z, const terrainAround& around);
};
