/*
 * Creates a tree of stacked cones and copies the spacing, scaling and tilt of its design row onto
 * the new block.
 */
#include "blocks/terrain/point_coneTree.h"

#include <iterator>

#include "blocks/terrain/block_coneTree.h"

namespace {

struct Design {
  const char* path;
  int sizeDelta;
  float distance, distanceRate, scaleRate, tilt;
};

// Rows stand in the order of the enum type, whose value is the index; none (3) lies just past the
// end and creates nothing.
const Design kDesigns[] = {
    {"block/object/w00_block_coneTree_purpleBerry", -1, 1, 0.05f, 0.1f, 0},
    {"block/object/w01_block_coneTree_popGreen", 0, 1, 0.05f, 0.12f, 5},
    {"block/object/w02_block_coneTree_skyblue", 0, 0.6f, 0.05f, 0.14f, 2},
};

}  // namespace

void point_coneTree::Start() {
  pointName = "object_coneTree";
}

void point_coneTree::Fix() {
  if (treeType < 0 || treeType >= static_cast<int>(std::size(kDesigns))) return;
  const Design& d = kDesigns[treeType];
  CreateBlock(d.path);
  auto* tree = dynamic_cast<block_coneTree*>(blockBase);
  if (!tree) return;
  // The designer's size is corrected per design: the default 3 becomes 2 for the purple berry tree
  // and stays 3 for the other two.
  tree->treeSize = treeSize + d.sizeDelta;
  tree->coneDistance = d.distance;
  tree->coneDistanceRate = d.distanceRate;
  tree->scaleRate = d.scaleRate;
  tree->randomRotateAngleValue = d.tilt;
}

std::string point_coneTree::BlockPath(int treeType) {
  if (treeType < 0 || treeType >= static_cast<int>(std::size(kDesigns))) return "";
  return kDesigns[treeType].path;
}
