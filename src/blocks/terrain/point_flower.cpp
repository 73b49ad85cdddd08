/*
 * Creates the flower block of the chosen design and leaves the block's own settings as the
 * template has them.
 */
#include "blocks/terrain/point_flower.h"

void point_flower::Start() {
  pointName = "sub_flower";
  Active_CheckRideOnChara({0, 1, 0}, 0.5f);
}

void point_flower::Fix() {
  const std::string path = BlockPath(designType);
  if (!path.empty()) CreateBlock(path);
}

std::string point_flower::BlockPath(int designType) {
  // Matches by enumerator, so the order of the cases is free, unlike in the points that index a
  // table.
  switch (designType) {
    case w00_purpleTanpopo:
      return "block/sub/w00_block_flower_tanpopo";
    case w03_orangeIne:
      return "block/sub/w03_block_flower_orangeIne";
    case w05_hibiscus_red:
      return "block/sub/w05_block_flower_hibiscus_red";
    case w04_indigoRafflesia:
      return "block/sub/w04_block_flower_indigoRafflesia";
    case w05_hibiscus_yellow:
      return "block/sub/w05_block_flower_hibiscus_yellow";
    case purpleBerry:
      return "block/sub/block_flower_purpleBerry";
    case w07_spaceDust:
      return "block/sub/w07_block_flower_spaceDust";
    // The enumerators w01_x, w02_x, w06_ and _none end here, as do values outside the enum; the
    // empty path makes Fix skip creation.
    default:
      return "";
  }
}
