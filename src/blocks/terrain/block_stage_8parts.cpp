/*
 * Assembles a block from eight octants, keeping at most one of the five known pieces in each.
 * Start collects the octants, reads the surroundings once, and asks PieceFor which piece fits; the
 * other pieces are destroyed, and so are octants left with nothing. Face decorations come last,
 * through block_stage_3cube.
 */
#include "blocks/terrain/block_stage_8parts.h"

#include <string>

#include "blocks/terrain/block_stage_3cube.h"
#include "blocks/terrain/terrainAround.h"
#include "engine/core/object.h"
#include "stage/pointBase.h"

const char* block_stage_8parts::PieceFor(int x, int y, int z, const terrainAround& around) {
  // These steps point outwards from the octant: x 1, y 0 looks towards +X and -Y.
  const glm::ivec3 ox(x ? 1 : -1, 0, 0), oy(0, y ? 1 : -1, 0), oz(0, 0, z ? 1 : -1);
  const glm::ivec3 above(0, 1, 0);
  const bool X = around.Same(ox), Y = around.Same(oy), Z = around.Same(oz);
  const int count = X + Y + Z;
  // All three neighbours match, so the octant is buried and shows nothing.
  if (count == 3) return nullptr;
  if (count == 2) return body;
  if (count == 0) return corner;
  // Only the Z neighbour matches, which calls for an edge piece along Z. An upper octant takes a
  // corner instead when the same terrain also sits on top of that neighbour.
  if (Z) return (y && around.Same(oz + above)) ? corner : sideZ;
  if (X) return (y && around.Same(ox + above)) ? corner : sideX;
  return sideY;
}

void block_stage_8parts::Start() {
  BaseStart();
  canPass = false;
  for (int x = 0; x < 2; ++x) {
    for (int y = 0; y < 2; ++y) {
      for (int z = 0; z < 2; ++z) {
        const std::string name =
            "parts_" + std::to_string(x) + std::to_string(y) + std::to_string(z);
        parts[x][y][z] = object()->FindChild(name);
        if (parts[x][y][z]) {
          if (eng::Object* c = parts[x][y][z]->FindChild(corner)) c->SetActive(false);
        }
      }
    }
  }
  const terrainAround around =
      pointOwner ? terrainAround::From(*pointOwner, isBlockBaseBakeShadowByStageBlock)
                 : terrainAround();
  for (int x = 0; x < 2; ++x) {
    for (int y = 0; y < 2; ++y) {
      for (int z = 0; z < 2; ++z) {
        eng::Object* octant = parts[x][y][z];
        if (!octant) continue;
        const char* shown = PieceFor(x, y, z, around);
        for (const char* piece : {body, corner, sideX, sideY, sideZ}) {
          eng::Object* p = octant->FindChild(piece);
          if (!p) continue;
          // Compares the text, not the pointers.
          if (shown && std::string(piece) == shown) {
            p->SetActive(true);
          } else {
            eng::Destroy(p);
          }
        }
        bool empty = true;
        // Destroyed children can still be listed here, so each one is tested instead of counting
        // them.
        for (eng::Object* child : octant->children()) empty = empty && child->isDestroyed();
        if (empty) {
          eng::Destroy(octant);
          // Cleared so that parts keeps no pointer to a destroyed octant.
          parts[x][y][z] = nullptr;
        }
      }
    }
  }
  block_stage_3cube::SubSetActive(object(), pointOwner);
  // The renderer's static marking is the "StageBlock" tag on the pieces, which
  // the registry's combiner merges.
}
