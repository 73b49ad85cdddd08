// A decorative gear by the move pad that turns with it (the camera's yaw
// times its rate).
#pragma once

#include "engine/core/component.h"

class cameraRotateGear : public eng::Component {
 public:
  eng::Object* owner_moveButton = nullptr;
  float rotateRate = 1;

  void Start() override { StartRoutine(CT_Rotate()); }

 private:
  eng::Routine CT_Rotate();
};
