/*
 * Creates a fence panel turned to the point's heading and keeps that heading as one of four
 * directions too. Start derives forwardType from the object, while Fix reads the object's forward
 * itself and doesn't depend on forwardType.
 */
#include "blocks/terrain/point_fence.h"

#include <cmath>
#include <iterator>

#include "engine/core/object.h"

namespace {

const char* const kPaths[] = {
    "block/object/block_fence_rome",
    "block/object/w01_block_fence_brownWood",
    "block/object/w01_block_fence_miniBrownWood",
    "block/object/w02_block_fence_skyblueWood",
    "block/object/w03_block_miniFence_sandFence",
    "block/object/w04_block_miniFence_miniWood",
    "block/object/w05_block_miniFence_cobaltMiniFence",
    "block/object/w06_block_fence_bronzeWood",
};

}  // namespace

void point_fence::Start() {
  pointName = "object_fence";
  Active_CheckConnection();
  // The current value goes in as the fallback, so a point facing straight up or down keeps its
  // preset direction.
  forwardType = ForwardTypeOf(object()->forward(), forwardType);
}

void point_fence::Fix() {
  const std::string path = BlockPath(designType);
  if (path.empty()) return;
  CreateBlock(path);
  if (block) block->SetRotation(eng::LookRotation(object()->forward()));
}

std::string point_fence::BlockPath(int designType) {
  if (designType < 0 || designType >= static_cast<int>(std::size(kPaths))) return "";
  return kPaths[designType];
}

point_fence::vectorType point_fence::ForwardTypeOf(const eng::Vec3& f, vectorType was) {
  const float ax = std::abs(f.x), ay = std::abs(f.y), az = std::abs(f.z);
  // Ties go to x: (0.7, 0, 0.7) gives right. A zero vector also lands here and gives left, since 0
  // > 0 is false.
  if (ax >= ay && ax >= az) return f.x > 0 ? right : left;
  // Reached when x isn't the largest; (0, 1, 0) keeps was, while (0, 0, -1) goes on to back.
  if (ay >= az) return was;
  return f.z > 0 ? forward : back;
}
