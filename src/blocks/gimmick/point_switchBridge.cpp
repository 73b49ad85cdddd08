/*
 * Ties the point to switches of its colour, then copies the colour and resting state into the
 * bridge and turns it like the point.
 */
#include "blocks/gimmick/point_switchBridge.h"

#include "blocks/gimmick/block_switchBridge.h"
#include "engine/core/object.h"

void point_switchBridge::Start() {
  pointName = "gimmickBridge";
  Active_CheckSwitchGimmick(color);
}

void point_switchBridge::Fix() {
  CreateBlock(kBlockPath);
  if (auto* b = dynamic_cast<block_switchBridge*>(blockBase)) {
    b->color = color;
    b->defaultIsOn = defaultIsOn;
  }
  if (block) block->SetRotation(object()->rotation());
}
