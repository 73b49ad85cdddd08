// Placement point of a tuft of tall grass that bends when a character arrives.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_grassPole : public pointBase {
 public:
  enum DesignType {
    w00_purpleDreamGrass = 0,
    w01_greenGrass4 = 1,
    w02_whiteGreenZenmai = 2,
    w03_a = 3,
    w03_b = 4,
    w04_indigoGrass = 5,
    w04_indigoCurveGrassPurple = 6,
    w04_indigoLeafGrass = 7,
    w05_cobaltWakame_green = 8,
    w05_cobaltWakame_pink = 9,
    w05_cobaltWakame_blue = 10,
    w06_ = 11,
    w07_spaceDust = 12,
    none = 13,
  };
  DesignType designType = w01_greenGrass4;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int designType);
};
