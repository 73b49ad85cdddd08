/*
 * Creates a mine support pole, sets its height and turns it to the point's heading.
 */
#include "blocks/terrain/point_subPole.h"

#include "blocks/terrain/block_subPole.h"
#include "engine/core/object.h"

void point_subPole::Start() {
  pointName = "subPole";
}

void point_subPole::Fix() {
  const std::string path = BlockPath(designType);
  if (path.empty()) return;
  CreateBlock(path);
  // Height and rotation are guarded separately: a block that isn't a block_subPole gets no height
  // but is still turned.
  if (auto* pole = dynamic_cast<block_subPole*>(blockBase)) pole->highLength = highLength;
  if (block) block->SetRotation(eng::LookRotation(object()->forward()));
}

std::string point_subPole::BlockPath(int designType) {
  switch (designType) {
    case mineWoodPole:
      return "block/sub/block_subPole_mineWoodPole";
    case w06_mineWoodPoleRail:
      return "block/sub/w06_block_subPole_mineWoodPoleRail";
    case w06_mineWoodPoleRailOnly:
      return "block/sub/w06_block_subPole_mineWoodPoleRailOnly";
    default:
      return "";
  }
}
