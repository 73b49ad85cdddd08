/*
 * Works out the facing before requesting the connection and switch checks, then builds the fence
 * with its colour, resting state and the point's rotation.
 */
#include "blocks/gimmick/point_switchFence.h"

#include <cmath>

#include "blocks/gimmick/block_switchFence.h"
#include "engine/core/object.h"

void point_switchFence::Start() {
  pointName = "switchFence";
  forwardType = ForwardTypeOf(object()->forward(), forwardType);
  Active_CheckConnection();
  Active_CheckSwitchGimmick(color);
}

void point_switchFence::Fix() {
  CreateBlock(kBlockPath);
  if (auto* b = dynamic_cast<block_switchFence*>(blockBase)) {
    b->color = color;
    b->defaultIsOpen = defaultIsOpen;
  }
  if (block) block->SetRotation(object()->rotation());
}

point_switchFence::vectorType point_switchFence::ForwardTypeOf(const eng::Vec3& f, vectorType was) {
  const float ax = std::abs(f.x), ay = std::abs(f.y), az = std::abs(f.z);
  // Ties go to x first, so (0.7, 0, -0.7) gives right. Only a y larger than x and at least as
  // large as z keeps the old facing.
  if (ax >= ay && ax >= az) return f.x > 0 ? right : left;
  if (ay >= az) return was;
  return f.z > 0 ? forward : back;
}
