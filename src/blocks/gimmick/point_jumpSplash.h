// Placement point of a jump splash (spring).
#pragma once

#include "stage/pointBase.h"

class point_jumpSplash : public pointBase {
 public:
  enum DesignType { whiteSalt = 0, nu = 1 };

  DesignType designType = whiteSalt;

  void Start() override;
  void Fix() override;
  // Template of a design, "" for one without a template.
  static const char* BlockPath(DesignType designType);
};
