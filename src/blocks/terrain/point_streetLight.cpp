/*
 * Creates the europa street light; green has no template and creates nothing.
 */
#include "blocks/terrain/point_streetLight.h"

#include "engine/core/object.h"

void point_streetLight::Start() {
  pointName = "sub_streetLight";
}

void point_streetLight::Fix() {
  const std::string path = BlockPath(designType);
  if (path.empty()) return;
  CreateBlock(path);
  // Takes the point's full rotation, tilt and roll included, not just its forward direction.
  if (block) block->SetRotation(object()->rotation());
}

std::string point_streetLight::BlockPath(int designType) {
  return designType == europa ? "block/sub/w00_block_streetLight_europa" : "";
}
