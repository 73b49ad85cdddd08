// Placement point of a rolling ball: its design and its kind.
#pragma once

#include "stage/pointBase.h"

class point_ball : public pointBase {
 public:
  enum type { orangeRock = 0, donguriNuts = 1, nu = 2 };
  enum BallType { ball = 0, nuts = 1 };

  type designType = orangeRock;
  BallType ballType = ball;

  void Start() override;
  void Fix() override;
  // Template of a design, "" for one without a template.
  static const char* BlockPath(type designType);
};
