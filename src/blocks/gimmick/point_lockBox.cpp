/*
 * Names the point and creates its block, without requesting any checks.
 */
#include "blocks/gimmick/point_lockBox.h"

#include "blocks/gimmick/block_lockBox.h"
#include "engine/core/object.h"

void point_lockBox::Start() {
  pointName = "lockBox";
}

void point_lockBox::Fix() {
  CreateBlock(kBlockPath);
}
