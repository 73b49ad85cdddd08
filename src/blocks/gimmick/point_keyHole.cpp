/*
 * Requests checks for nearby characters and for switches of its colour, then gives the built
 * block_keyHole the same colour.
 */
#include "blocks/gimmick/point_keyHole.h"

#include "blocks/gimmick/block_keyHole.h"
#include "engine/core/object.h"

void point_keyHole::Start() {
  pointName = "keyHole";
  Active_CheckNearChara(1.2f, {0, -0.3f, 0});
  Active_CheckSwitchGimmick(gimmickColor);
}

void point_keyHole::Fix() {
  CreateBlock(kBlockPath);
  if (auto* b = dynamic_cast<block_keyHole*>(blockBase)) b->color = gimmickColor;
}
