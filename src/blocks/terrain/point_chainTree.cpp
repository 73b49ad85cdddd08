/*
 * Creates a segmented tree from a table row and hands it its shape and sway. Fix checks the design
 * number, creates the block, then fills in the fixed values of the row and fresh random ones, so
 * two points of the same design still differ.
 */
#include "blocks/terrain/point_chainTree.h"

#include <iterator>

#include "blocks/terrain/block_chainTree.h"
#include "engine/platform/random.h"

namespace {

struct Design {
  const char* path;
  float drop;
  float range, scale, rangeValue, scaleValue;
  float twistXZ, twistY;
};

const Design kDesigns[] = {
    {"block/object/w05_block_chainTree_cobaltYashi", 1, 1, 1, 0.85f, 0.85f, 6, 20},
    {"block/object/w04_block_chainTree_indigoTree", 1.5f, 1, 1, 0.85f, 0.95f, 3, 360},
};

// Centres a draw from 0..1 on zero; spread is the full width, so Spread(6) lies within -3..3.
float Spread(float spread) {
  return (eng::Random::value() - 0.5f) * spread;
}

}  // namespace

void point_chainTree::Start() {
  pointName = "object_tree";
}

void point_chainTree::Fix() {
  if (designType < 0 || designType >= static_cast<int>(std::size(kDesigns))) return;
  const Design& d = kDesigns[designType];
  CreateBlock(d.path);
  auto* tree = dynamic_cast<block_chainTree*>(blockBase);
  // The settings exist on block_chainTree alone, so a template with another block type stays as it
  // was created.
  if (!tree) return;
  tree->chainLength = treeSize;
  tree->deltaFirstPosition = {0, -d.drop, 0};
  tree->defaultRange = d.range;
  tree->defaultScale = d.scale;
  tree->chainRangeValue = d.rangeValue;
  tree->chainScaleValue = d.scaleValue;
  const float x = Spread(d.twistXZ);
  // With a twistY of 360 the indigo tree's value lies within -180..180, while the cobalt one's 20
  // gives -10..10.
  const float y = Spread(d.twistY);
  const float z = Spread(d.twistXZ);
  tree->chainRotateValue = {x, y, z};
  const float sx = Spread(2), sy = Spread(2), sz = Spread(2);
  tree->swingRotateValue = {sx, sy, sz};
  // Gives 2 to 4, so neighbouring trees don't swing in step.
  tree->swingTime = 2 + 2 * eng::Random::value();
}

std::string point_chainTree::BlockPath(int designType) {
  if (designType < 0 || designType >= static_cast<int>(std::size(kDesigns))) return "";
  return kDesigns[designType].path;
}
