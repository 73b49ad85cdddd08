// Placement point of a single modelled tree with a random size and turn.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_oneTree : public pointBase {
 public:
  enum DesignType { jungleTree = 0, none = 1 };
  DesignType designType = jungleTree;
  float scaleMax = 1;
  float scaleMin = 1;
  bool randomRotate = false;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int designType);
};
