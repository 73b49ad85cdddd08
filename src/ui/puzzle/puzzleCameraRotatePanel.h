// The full-screen panel behind the controls: dragging on it turns the camera
// rig (yaw without limit, pitch held within +-90 degrees) and a released drag
// coasts, slowing by a fifth each frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class puzzleCamera;

class puzzleCameraRotatePanel : public eng::Component {
 public:
  ::puzzleCamera* owner = nullptr;
  eng::Object* axieY = nullptr;
  eng::Object* axieX = nullptr;
  bool isDrag = false;
  int dragCount = 0;
  eng::Vec2 dragPos{0, 0}, dragPos_was{0, 0}, dragPos_delta{0, 0};
  float rotateSpeed = 0;
  float rotateSpeedRate = 2;

  void Update() override;
  void DragStart() { isDrag = true; }
  void DragEnd() {
    isDrag = false;
    dragCount = 0;
  }

 private:
  bool OwnerRotates() const;
  // Past the top or the bottom: back to looking straight down or up.
  void LimitPitch();
};
