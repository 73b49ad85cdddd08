// Placement point of an ornament hanging down from a ceiling.
#pragma once

#include <string>

#include "stage/pointBase.h"

class point_suspend : public pointBase {
 public:
  enum DesignType { w00 = 0, w01, w02, w03, w04, w05, w06_bronzeLight = 6, none = 7 };
  DesignType designType = w06_bronzeLight;
  int length = 2;

  void Start() override;
  void Fix() override;
  static std::string BlockPath(int designType);
};
