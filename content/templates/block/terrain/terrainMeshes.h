// Procedural meshes of the terrain templates: subdivided cells whose grid
// lines sit where the bevel and colour rules look (inside 0.3 of the centre and
// on the faces), flat-shaded, with pattern colours in the vertices.
#pragma once

#include <memory>

#include "blocks/terrain/block_stage_3cube.h"
#include "content/templates/block/terrain/terrainPalette.h"
#include "engine/render/mesh.h"

class terrainMeshes {
 public:
  // A whole cell for block_stage_mesh: top variants carry the grass rows
  // (white pattern, tinted by the block) above the earth.
  static std::shared_ptr<eng::Mesh> Cell(block_stage_3cube::type variant,
                                         const terrainPalette& palette);
  // One piece of octant (x, y, z) for block_stage_8parts, already bevelled.
  static std::shared_ptr<eng::Mesh> Octant(int x, int y, int z, const char* piece,
                                           const terrainPalette& palette);
};
