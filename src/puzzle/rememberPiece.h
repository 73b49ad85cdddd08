// One piece of a rememberPieceSet: a random size and push, then drawn to the origin.
#pragma once

#include "engine/core/component.h"

namespace eng {
class Rigidbody;
}

class rememberPiece : public eng::Component {
 public:
  eng::Rigidbody* rigidbody = nullptr;

  void Start() override;
  void Update() override;
};
