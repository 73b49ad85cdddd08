// Placement point of a character's start cell; its charaID says which one.
#pragma once

#include "stage/pointBase.h"

class point_charaStartPos : public pointBase {
 public:
  static constexpr const char* kPointName = "charaStartPoint";
  int charaID = 0;

  void Start() override;
  void Fix() override;
};
