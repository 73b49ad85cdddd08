// Placement point of a flat plate on the ground that characters walk over.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_plate : public pointBase {
 public:
  enum type {
    rock_purpleDream = 0,
    sandPlate = 1,
    flower = 2,
    w01_rock_rectRock = 3,
    w00_rock_purpleRock = 4,
    w02_ = 5,
    w03_orangeKaseki = 6,
    w04_indigoRock = 7,
    w05_cobaltKaigara = 8,
    w06_ = 9,
    w07_spaceDustCube = 10,
  };
  type plateType = w01_rock_rectRock;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int plateType);
  // Plates other than the first two are laid at a random quarter turn.
  static bool IsRandomTurn(int plateType);
};
