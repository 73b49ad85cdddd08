// Placement point of a flower that reacts when a character steps beside it.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_flower : public pointBase {
 public:
  enum DesignType {
    w00_purpleTanpopo = 0,
    w01_x = 1,
    w02_x = 2,
    w03_orangeIne = 3,
    w05_hibiscus_red = 4,
    w04_indigoRafflesia = 5,
    w05_hibiscus_yellow = 6,
    purpleBerry = 7,
    w06_ = 8,
    w07_spaceDust = 9,
    _none = 10,
  };
  DesignType designType = w00_purpleTanpopo;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int designType);
};
