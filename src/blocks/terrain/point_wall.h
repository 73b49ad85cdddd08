// Placement point of a wall plant or wall ornament on a terrain face.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_wall : public pointBase {
 public:
  enum DesignType {
    purpleTsuta = 0,
    w01_ = 1,
    w02_ = 2,
    w03_ = 3,
    w03_sandfall = 4,
    w03_orangeKaseki = 5,
    w04_indigoRope_up = 6,
    w04_indigoRope_down = 7,
    w05_cobaltStarFish = 8,
    w06_bronzeGear = 9,
    w07_spaceDustCube = 10,
    none = 11,
  };
  DesignType designType = purpleTsuta;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int designType);
};
