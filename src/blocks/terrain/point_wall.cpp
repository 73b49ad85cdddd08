/*
 * Creates a wall ornament and overrides its two random settings where the design asks for it. The
 * table row gives the path and the overrides; a row without overrides leaves the template's
 * settings alone.
 */
#include "blocks/terrain/point_wall.h"

#include <iterator>

#include "blocks/terrain/block_tsuta.h"

namespace {

// Flags: -1 keeps the template's value.
struct Design {
  const char* path;
  int randomObjectActive, randomRotate;
};

// The three empty rows keep places 1 to 3, so the designs after them stay at their numbers.
const Design kDesigns[] = {
    {"block/wall/block_purpleTsuta", -1, -1},
    {"", -1, -1},
    {"", -1, -1},
    {"", -1, -1},
    {"block/wall/block_wall_sandfall", -1, -1},
    {"block/wall/w03_block_wall_orangeKaseki", 1, 1},
    {"block/wall/w04_block_wall_indigoRope_up", 1, 0},
    {"block/wall/w04_block_wall_indigoRope_down", 1, 0},
    {"block/wall/w05_block_wall_cobaltStarFish", 1, 0},
    {"block/wall/w06_block_wall_bronzeGear", 1, 1},
    {"block/wall/w06_block_wall_spaceDustCube", 1, 1},
};

}  // namespace

void point_wall::Start() {
  pointName = "wall_tsuta";
}

void point_wall::Fix() {
  const std::string path = BlockPath(designType);
  if (path.empty()) return;
  CreateBlock(path);
  auto* wall = dynamic_cast<block_tsuta*>(blockBase);
  if (!wall) return;
  const Design& d = kDesigns[designType];
  // Three states fit in the int: the rope's 1 and 0 show one random child but switch the turn off,
  // while the sandfall's -1 skips both assignments.
  if (d.randomObjectActive >= 0) wall->isRandomObjectActive = d.randomObjectActive == 1;
  if (d.randomRotate >= 0) wall->isRandomRotate = d.randomRotate == 1;
}

std::string point_wall::BlockPath(int designType) {
  if (designType < 0 || designType >= static_cast<int>(std::size(kDesigns))) return "";
  return kDesigns[designType].path;
}
