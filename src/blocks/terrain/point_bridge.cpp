/*
 * Turns a bridge design number into a template path, creates that block and turns it the way the
 * point faces.
 */
#include "blocks/terrain/point_bridge.h"

#include <iterator>

#include "engine/core/object.h"

namespace {

// Indexed by designType, so the order must follow the enum; a new design needs its path at the
// matching position.
const char* const kPaths[] = {
    "block/object/w00_block_bridge_purpleWood",
    "block/object/w01_block_bridge_woodLog",
    "block/object/w02_block_bridge_tsutaTsuribashi",
    "block/object/w03_block_bridge_woodPile",
    "block/object/w04_block_bridge_jungleWood",
    "block/object/w05_block_bridge_cobaltWoodLog",
    "block/object/block_bridge_mineWood",
    "block/object/w07_block_bridge_spaceDust",
};

}  // namespace

void point_bridge::Start() {
  pointName = "object_bridge";
  Active_CheckConnection();
}

void point_bridge::Fix() {
  const std::string path = BlockPath(designType);
  if (path.empty()) return;
  CreateBlock(path);
  // Just the forward direction is passed on, so a roll of the point about that direction doesn't
  // reach the plank.
  if (block) block->SetRotation(eng::LookRotation(object()->forward()));
}

std::string point_bridge::BlockPath(int designType) {
  // The enum's nu (8) equals the table's size, so it yields "" and Fix creates nothing.
  if (designType < 0 || designType >= static_cast<int>(std::size(kPaths))) return "";
  return kPaths[designType];
}
