// Placement point of the goal piece.
#pragma once

#include "stage/pointBase.h"

class point_goalPiece : public pointBase {
 public:
  void Start() override;
  void Fix() override;
};
