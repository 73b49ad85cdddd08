/*
 * Ties the point to switches of its colour and copies that colour and the resting condition into
 * the created block_switchBox.
 */
#include "blocks/gimmick/point_switchBox.h"

#include "blocks/gimmick/block_switchBox.h"

void point_switchBox::Start() {
  pointName = "switchBox";
  Active_CheckSwitchGimmick(gimmickColor);
}

void point_switchBox::Fix() {
  CreateBlock(kBlockPath);
  if (auto* b = dynamic_cast<block_switchBox*>(blockBase)) {
    b->gimmickColor = gimmickColor;
    b->defaultCondition = defaultCondition;
  }
}
