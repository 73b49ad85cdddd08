// Placement point of a rock (or the little star ship) that blocks its cell.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_rock : public pointBase {
 public:
  enum DesignType {
    w00_purpleRock = 0,
    w01_greenRock = 1,
    w02_greenWhiteRock = 2,
    w03_orangePolie = 3,
    w03_orangePolie2 = 4,
    w04_indigoRock = 5,
    w05_cobaltSango = 6,
    w06_bronzeCrystal = 7,
    w999_starShip = 8,
  };
  DesignType designType = w01_greenRock;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int designType);
};
