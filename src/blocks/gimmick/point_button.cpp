/*
 * Names the button point and passes its colour on once CreateBlock has run and blockBase is a
 * block_button.
 */
#include "blocks/gimmick/point_button.h"

#include "blocks/gimmick/block_button.h"
#include "engine/core/object.h"

void point_button::Start() {
  pointName = "button";
  Active_CheckRideOnChara({0, 0, 0}, 0.5f);
}

void point_button::Fix() {
  CreateBlock(kBlockPath);
  if (auto* b = dynamic_cast<block_button*>(blockBase)) b->color = gimmickColor;
}
