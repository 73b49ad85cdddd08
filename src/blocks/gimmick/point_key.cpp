/*
 * Names the key point and creates its block, passing no further settings.
 */
#include "blocks/gimmick/point_key.h"

#include "blocks/gimmick/block_key.h"
#include "engine/core/object.h"

void point_key::Start() {
  pointName = "key";
  Active_CheckRideOnChara({0, 0, 0}, 0.5f);
}

void point_key::Fix() {
  CreateBlock(kBlockPath);
}
