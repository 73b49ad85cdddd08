// Placement point of a pole-shaped tree or pillar stacked to a height.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_poleTree : public pointBase {
 public:
  enum DesignType {
    w01_brownWood = 0,
    greenLeafBall = 1,
    w02_skyblueTsuta = 2,
    w03_orangeRock = 3,
    w04_jungleGreen = 4,
    w00_purpleDream = 5,
    w03_orangePolieTree = 6,
    w04 = 7,
    w05_cobaltWood = 8,
    w06_bronzePole = 9,
    none = 10,
  };
  DesignType designType = w01_brownWood;
  int highLength = 2;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int designType);
};
