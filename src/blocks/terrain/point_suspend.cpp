/*
 * Creates the hanging bronze light and passes on the point's length.
 */
#include "blocks/terrain/point_suspend.h"

#include "blocks/terrain/block_suspend.h"

void point_suspend::Start() {
  pointName = "subSuspend";
}

void point_suspend::Fix() {
  const std::string path = BlockPath(designType);
  if (path.empty()) return;
  CreateBlock(path);
  if (auto* hanging = dynamic_cast<block_suspend*>(blockBase)) hanging->length = length;
}

std::string point_suspend::BlockPath(int designType) {
  // The values w00 to w05 and none give "", so they create nothing.
  return designType == w06_bronzeLight ? "block/sub/w06_block_suspend_bronzeLight" : "";
}
