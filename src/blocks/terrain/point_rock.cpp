/*
 * Creates a rock, or the star ship, and decides whether it may take a random turn.
 */
#include "blocks/terrain/point_rock.h"

#include <iterator>

#include "blocks/terrain/block_rock.h"

namespace {

// Read from left to right, then down: designType 3 is orangeRock1 and 8 is the star ship. The
// order has to match the enum.
const char* const kPaths[] = {
    "block/object/w00_block_purpleRock",       "block/object/w01_block_greenRock",
    "block/object/w02_block_greenWhiteRock",   "block/object/w03_block_rock_orangeRock1",
    "block/object/w03_block_rock_orangeRock2", "block/object/w04_block_rock_indigoRock",
    "block/object/w05_block_rock_cobaltSango", "block/object/w06_block_rock_bronzeCrystal",
    "block/object/w00_block_starShip",
};

}  // namespace

void point_rock::Start() {
  pointName = "object_rock";
}

void point_rock::Fix() {
  const std::string path = BlockPath(designType);
  if (path.empty()) return;
  CreateBlock(path);
  // The ship keeps the heading the designer gave it.
  if (auto* rock = dynamic_cast<block_rock*>(blockBase)) {
    // Written for both outcomes, so the template's own isRandomRotate has no effect on blocks
    // created here.
    rock->isRandomRotate = designType != w999_starShip;
  }
}

std::string point_rock::BlockPath(int designType) {
  if (designType < 0 || designType >= static_cast<int>(std::size(kPaths))) return "";
  return kPaths[designType];
}
