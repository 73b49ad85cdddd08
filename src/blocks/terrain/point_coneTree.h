// Placement point of a tree of stacked cones.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_coneTree : public pointBase {
 public:
  enum type { w00_purpleBerry = 0, w01_popGreen = 1, skyblue = 2, none = 3 };
  type treeType = w01_popGreen;
  int treeSize = 3;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int treeType);
};
