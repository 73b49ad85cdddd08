/*
 * Requests the switch check for its colour and the near-character check, then gives the built
 * lever that colour and the point's rotation.
 */
#include "blocks/gimmick/point_switch.h"

#include "blocks/gimmick/block_switch.h"
#include "engine/core/object.h"

void point_switch::Start() {
  pointName = "switch";
  Active_CheckSwitchGimmick(gimmickColor);
  Active_CheckNearChara(1.2f, {0, -0.3f, 0});
}

void point_switch::Fix() {
  CreateBlock(kBlockPath);
  if (auto* b = dynamic_cast<block_switch*>(blockBase)) b->color = gimmickColor;
  if (block) block->SetRotation(object()->rotation());
}
