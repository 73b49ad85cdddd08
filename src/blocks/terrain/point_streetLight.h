// Placement point of a street light.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_streetLight : public pointBase {
 public:
  enum DesignType { europa = 0, green = 1 };
  DesignType designType = europa;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int designType);
};
