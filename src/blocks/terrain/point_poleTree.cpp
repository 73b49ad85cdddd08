/*
 * Creates a pole tree, passes on the height set at the point and, where the design asks for it,
 * replaces the template's way of choosing an angle. The table row supplies both the path and the
 * angle type.
 */
#include "blocks/terrain/point_poleTree.h"

#include <iterator>

#include "blocks/terrain/block_poleTree.h"

namespace {

// -1: the template's own angle type.
struct Design {
  const char* path;
  int angleType;
};

// Row order follows DesignType; the empty row keeps place 7, so that cobaltWood stays at 8 and
// bronzePole at 9.
const Design kDesigns[] = {
    {"block/object/w01_block_poleTree_brownWood", block_poleTree::random90},
    {"block/object/block_poleTree_greenLeafBall", -1},
    {"block/object/w02_block_poleTree_skyblueTsuta", block_poleTree::random180},
    {"block/object/w03_block_poleTree_orangeRock", block_poleTree::randomValue},
    {"block/object/block_poleTree_jungleGreen", -1},
    {"block/object/w00_block_poleTree_purpleDream", block_poleTree::random90},
    {"block/object/w03_block_poleTree_orangePolieTree", block_poleTree::randomValue},
    {"", -1},  // w04 has no template
    {"block/object/w05_block_poleTree_cobaltWood", -1},
    {"block/object/w06_block_poleTree_bronzePole", block_poleTree::random90},
};

}  // namespace

void point_poleTree::Start() {
  pointName = "object_poleTree";
}

void point_poleTree::Fix() {
  const std::string path = BlockPath(designType);
  if (path.empty()) return;
  CreateBlock(path);
  auto* pole = dynamic_cast<block_poleTree*>(blockBase);
  if (!pole) return;
  pole->highLength = highLength;
  // A non-empty path has already shown that designType is a valid index.
  const int angle = kDesigns[designType].angleType;
  // The test keeps -1 from being cast to AngleType; a brown wood pole gets random90, a green leaf
  // ball keeps what it has.
  if (angle >= 0) pole->angleType = static_cast<block_poleTree::AngleType>(angle);
}

std::string point_poleTree::BlockPath(int designType) {
  if (designType < 0 || designType >= static_cast<int>(std::size(kDesigns))) return "";
  return kDesigns[designType].path;
}
