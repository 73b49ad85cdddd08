/*
 * Requests checks for nearby characters and for handles of its colour, then gives the built
 * block_handle the same colour.
 */
#include "blocks/gimmick/point_handle.h"

#include "blocks/gimmick/block_handle.h"
#include "engine/core/object.h"

void point_handle::Start() {
  pointName = "handle";
  Active_CheckNearChara(1.2f, {0, -0.3f, 0});
  Active_CheckHandleGimmick(gimmickColor);
}

void point_handle::Fix() {
  CreateBlock(kBlockPath);
  if (auto* b = dynamic_cast<block_handle*>(blockBase)) b->color = gimmickColor;
}
