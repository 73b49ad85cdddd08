// Turns its object every frame to look at the camera tagged "MainCamera".
#pragma once

#include "engine/core/component.h"

namespace eng {
class Object;
}

class simple_billboard : public eng::Component {
 public:
  eng::Object* mainCamera = nullptr;

  void Start() override;
  void Update() override;
};
