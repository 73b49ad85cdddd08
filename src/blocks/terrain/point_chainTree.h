// Placement point of a segmented tree (palm, twisted jungle tree) that sways.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_chainTree : public pointBase {
 public:
  enum DesignType { w05_cobaltYashi = 0, w04_indigoTree = 1, none = 2 };
  DesignType designType = w05_cobaltYashi;
  int treeSize = 4;

  void Start() override;
  void Fix() override;
  // Template of a design, "" when the design creates nothing.
  static std::string BlockPath(int designType);
};
