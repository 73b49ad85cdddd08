/*
 * Creates the purple grass line and marks its block as passable.
 */
#include "blocks/terrain/point_lineGrass.h"

#include "blocks/gimmick/blockBase.h"

void point_lineGrass::Start() {
  pointName = "sub_lineGrass";
  Active_CheckRideOnChara({0, 1, 0}, 0.5f);
}

void point_lineGrass::Fix() {
  const std::string path = BlockPath(grassColor);
  if (path.empty()) return;
  CreateBlock(path);
  if (blockBase) blockBase->canPass = true;
}

std::string point_lineGrass::BlockPath(int grassColor) {
  // Green has no template, so a point set to it creates nothing.
  return grassColor == purple ? "block/sub/block_lineGrass_purple" : "";
}
