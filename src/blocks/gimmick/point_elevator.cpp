/*
 * Ties the point to switches of its colour, then copies colour and travel height into the created
 * block_elevator.
 */
#include "blocks/gimmick/point_elevator.h"

#include "blocks/gimmick/block_elevator.h"

void point_elevator::Start() {
  pointName = "elevator";
  Active_CheckSwitchGimmick(gimmickColor);
}

void point_elevator::Fix() {
  CreateBlock(kBlockPath);
  if (auto* b = dynamic_cast<block_elevator*>(blockBase)) {
    b->color = gimmickColor;
    b->highLength = highLength;
  }
}
