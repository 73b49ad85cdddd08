// Placement point of a low line of grass that characters walk through.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_lineGrass : public pointBase {
 public:
  enum type { purple = 0, green = 1 };
  type grassColor = purple;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int grassColor);
};
