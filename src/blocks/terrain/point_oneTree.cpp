/*
 * Creates the jungle tree and passes the point's size limits and turn setting on to it.
 */
#include "blocks/terrain/point_oneTree.h"

#include "blocks/terrain/block_oneTree.h"

void point_oneTree::Start() {
  pointName = "object_tree";
}

void point_oneTree::Fix() {
  const std::string path = BlockPath(designType);
  if (path.empty()) return;
  CreateBlock(path);
  if (auto* tree = dynamic_cast<block_oneTree*>(blockBase)) {
    tree->scaleMax = scaleMax;
    tree->scaleMin = scaleMin;
    tree->randomRotate = randomRotate;
    // Reload comes after the three assignments so that it runs with the point's values in place.
    tree->Reload();
  }
}

std::string point_oneTree::BlockPath(int designType) {
  return designType == jungleTree ? "block/object/block_oneTree_jungleTree" : "";
}
