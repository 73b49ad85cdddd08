/*
 * Creates a tuft of tall grass and switches on its random variation. Fix looks up the template,
 * creates the block and then sets three flags on it, so the flags must come after CreateBlock,
 * when blockBase can refer to the new tuft.
 */
#include "blocks/terrain/point_grassPole.h"

#include "blocks/terrain/block_grassPole.h"

void point_grassPole::Start() {
  pointName = "sub_grassPole";
  Active_CheckRideOnChara({0, 1, 0}, 0.5f);
}

void point_grassPole::Fix() {
  const std::string path = BlockPath(designType);
  if (path.empty()) return;
  CreateBlock(path);
  // A template whose block isn't a block_grassPole, or a failed creation that leaves blockBase
  // null, skips the flags without an error.
  if (auto* grass = dynamic_cast<block_grassPole*>(blockBase)) {
    grass->isRandomScale = true;
    // The four-blade tuft is modelled to face the camera side.
    grass->isRandomRotate = designType != w01_greenGrass4;
    grass->isRandomPosition = true;
  }
}

std::string point_grassPole::BlockPath(int designType) {
  switch (designType) {
    case w00_purpleDreamGrass:
      return "block/sub/w00_block_grassPole_purpleDream";
    case w01_greenGrass4:
      return "block/sub/w01_block_grassPole_greenGrass4";
    case w02_whiteGreenZenmai:
      return "block/sub/w02_block_grassPole_whiteGreenZenmai";
    case w04_indigoGrass:
      return "block/sub/w04_block_grassPole_indigoGrass";
    case w04_indigoCurveGrassPurple:
      return "block/sub/w04_block_grassPole_indigoCurveGrassPurple";
    case w04_indigoLeafGrass:
      return "block/sub/w04_block_grassPole_indigoLeafGrass";
    case w05_cobaltWakame_green:
      return "block/sub/w05_block_grassPole_cobaltWakame_green";
    case w05_cobaltWakame_pink:
      return "block/sub/w05_block_grassPole_cobaltWakame_pink";
    case w05_cobaltWakame_blue:
      return "block/sub/w05_block_grassPole_cobaltWakame_blue";
    case w07_spaceDust:
      return "block/sub/w07_block_grassPole_spaceDust";
    // Covers w03_a, w03_b, w06_, none and unknown values. A new design needs its own case above,
    // or its points stay empty.
    default:
      return "";
  }
}
