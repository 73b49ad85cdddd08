/*
 * Ties the point to handles of its colour, then copies the colour and both lift values into the
 * block and turns it to the point's rotation.
 */
#include "blocks/gimmick/point_manualElevator.h"

#include "blocks/gimmick/block_manualElevator.h"
#include "engine/core/object.h"

void point_manualElevator::Start() {
  pointName = "manualElevator";
  Active_CheckHandleGimmick(gimmickColor);
}

void point_manualElevator::Fix() {
  CreateBlock(kBlockPath);
  if (auto* b = dynamic_cast<block_manualElevator*>(blockBase)) {
    b->gimmickColor = gimmickColor;
    b->highLength = highLength;
    b->firstHighLift = firstHighLift;
  }
  if (block) block->SetRotation(object()->rotation());
}
