// Placement point of a patch of small plants or pebbles scattered at random.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_grassSpread : public pointBase {
 public:
  // Values index the design table in the .cpp file, so a new design takes the next number and a
  // row at the same position.
  enum DesignType {
    w01_popGreen = 0,
    w01_greenLawn = 1,
    w01_greenForestFlower = 2,
    w00_purpleBerry = 3,
    w00_a = 4,
    w00_b = 5,
    w02_whiteGreenGrass = 6,
    w02_whiteGreenRock = 7,
    greenLightMiniMash = 8,
    w03_orangeMiniPole = 9,
    w03_orangeGrass = 10,
    w04_indigoGrass = 11,
    w05_cobaltWakame = 12,
    w05_cobaltGrass_cobaltBlue = 13,
    w05_cobaltGrass_cobaltPink = 14,
    w06_bronzeGrass = 15,
    w06_bronzeRock = 16,
  };
  DesignType designType = w01_greenLawn;
  // These sizes, the ranges and createCount take effect for designs 0, 1, 2, 8 and 12; the others
  // bring their own.
  float minSize = 0.2f, maxSize = 0.6f;
  float minRange = 0, maxRange = 0.35f;
  int createCount = 8;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int designType);
};
