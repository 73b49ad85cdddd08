/*
 * Builds the cannon and copies the point's rotation onto it, if a block was created.
 */
#include "blocks/gimmick/point_cannon.h"

#include "blocks/gimmick/block_cannon.h"
#include "engine/core/object.h"

void point_cannon::Start() {
  pointName = "cannon";
  Active_CheckRideOnChara({0, 1, 0}, 0.5f);
}

void point_cannon::Fix() {
  CreateBlock(kBlockPath);
  if (block) block->SetRotation(object()->rotation());
}
