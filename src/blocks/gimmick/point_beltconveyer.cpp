/*
 * Turns the point's facing into one of four directions in Start, which Fix then uses to orient the
 * belt and set its travel, so Start has to run first.
 */
#include "blocks/gimmick/point_beltconveyer.h"

#include <cmath>

#include "blocks/gimmick/block_beltconveyer.h"
#include "engine/core/object.h"

const char* const point_beltconveyer::kDirectionNames[4] = {"right", "left", "forward", "back"};

void point_beltconveyer::Start() {
  const eng::Vec3 f = object()->forward();
  // Yaw is measured from +z towards +x. Facing -x gives -90, shifted to 270 so that DirectionOfYaw
  // finds left.
  float yaw = glm::degrees(std::atan2(f.x, f.z));
  if (yaw < 0) yaw += 360;
  directionVec = DirectionOfYaw(yaw);
  // The direction is part of the name, set before the connection check.
  pointName = std::string("beltconveyor_") + kDirectionNames[directionVec];
  Active_CheckConnection();
  Active_CheckRideOnChara({0, 1, 0}, 0.5f);
}

void point_beltconveyer::Fix() {
  CreateBlock(kBlockPath);
  if (!block) return;
  const auto d = static_cast<block_beltconveyer::direction>(directionVec);
  block->LookAt(block->position() + block_beltconveyer::Vector(d));
  if (auto* b = dynamic_cast<block_beltconveyer*>(blockBase)) b->directionVec = d;
}

point_beltconveyer::direction point_beltconveyer::DirectionOfYaw(float yaw) {
  if (yaw > 80 && yaw < 100) return right;
  if (yaw > 170 && yaw < 190) return back;
  if (yaw > 260 && yaw < 280) return left;
  return forward;
}
