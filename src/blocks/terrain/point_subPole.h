// Placement point of a mine support pole (with or without its rail).
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_subPole : public pointBase {
 public:
  enum DesignType {
    mineWoodPole = 0,
    w06_mineWoodPoleRail = 1,
    w06_mineWoodPoleRailOnly = 2,
    none = 3,
  };
  DesignType designType = mineWoodPole;
  int highLength = 2;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int designType);
};
