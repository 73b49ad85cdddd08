#include "blocks/gimmick/point_truck.h"

#include "engine/core/object.h"

void point_truck::Start() {
  pointName = "truck";
  Active_CheckTurnEnd();
}

void point_truck::Fix() {
  CreateBlock(kBlockPath);
  if (!block) return;
  // Turned before the truck starts: the rail is laid along the block's facing.
  block->SetRotation(object()->rotation());
  if (auto* b = dynamic_cast<block_truck*>(blockBase)) b->rail = rail;
}
