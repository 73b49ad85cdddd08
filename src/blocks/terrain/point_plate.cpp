/*
 * Creates a ground plate and, for most designs with a template, gives it a random quarter turn so
 * that repeated plates look less alike.
 */
#include "blocks/terrain/point_plate.h"

#include "engine/core/object.h"
#include "engine/platform/random.h"

void point_plate::Start() {
  pointName = "sub_plate";
}

void point_plate::Fix() {
  const std::string path = BlockPath(plateType);
  if (path.empty()) return;
  CreateBlock(path);
  if (block && IsRandomTurn(plateType)) {
    // The draw is 0 to 3, giving 0, 90, 180 or 270 degrees. Multiplying from the left turns the
    // plate about the world's vertical axis and keeps the template's own tilt.
    block->SetRotation(eng::EulerToQuat({0, 90.0f * eng::Random::Range(0, 4), 0}) *
                       block->rotation());
  }
}

std::string point_plate::BlockPath(int plateType) {
  switch (plateType) {
    case rock_purpleDream:
      return "block/sub/plate/block_rockPlate_purpleDream";
    case sandPlate:
      return "block/sub/block_grasssPlate_sandPlate";
    case w01_rock_rectRock:
      return "block/sub/w01_block_rockPlate_rectRock";
    case w00_rock_purpleRock:
      return "block/sub/w00_block_rockPlate_purpleRock";
    case w03_orangeKaseki:
      return "block/sub/w03_block_plate_orangeKaseki";
    case w04_indigoRock:
      return "block/sub/w04_block_plate_indigoRock";
    case w05_cobaltKaigara:
      return "block/sub/w05_block_plate_cobaltKaigara";
    case w07_spaceDustCube:
      return "block/sub/w07_block_plate_spaceDustCube";
    default:
      return "";
  }
}

bool point_plate::IsRandomTurn(int plateType) {
  // The path test excludes flower, w02_, w06_ and unknown values, so a caller gets false for types
  // that create no plate.
  return plateType != rock_purpleDream && plateType != sandPlate && !BlockPath(plateType).empty();
}
