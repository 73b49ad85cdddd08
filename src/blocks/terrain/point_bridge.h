// Placement point of a bridge plank; its end pieces show where no bridge follows.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_bridge : public pointBase {
 public:
  enum DesignType {
    w00_purpleWood = 0,
    w01_woodLog = 1,
    w02_tsutaTsuribashi = 2,
    w03_woodPile = 3,
    jungleWood = 4,
    w05_cobaltWoodLog = 5,
    mineWood = 6,
    w07_spaceDust = 7,
    nu = 8,
  };
  DesignType designType = w01_woodLog;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int designType);
};
