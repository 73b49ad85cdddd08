#include "ui/puzzle/puzzleCameraRotatePanel.h"

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "ui/puzzle/puzzleCamera.h"

bool puzzleCameraRotatePanel::OwnerRotates() const {
  if (!owner) return false;
  switch (owner->cameraMode) {
    case puzzleCamera::origin_freeRotate:
    case puzzleCamera::charaZoom_freeRotate:
    case puzzleCamera::allCharaZoom_freeRotate:
    case puzzleCamera::allCharaZoomY_freeRotate:
    case puzzleCamera::clearZoom:
      return true;
    default:
      return false;
  }
}

void puzzleCameraRotatePanel::LimitPitch() {
  if (!axieX || axieX->up().y >= 0) return;
  // The pivot only ever turns about its own right axis, so its local turn is a
  // pure pitch: looking down (past +90) or up (past -90).
  const eng::Vec3 forward = axieX->localRotation() * eng::Vec3(0, 0, 1);
  axieX->SetLocalEulerAngles({forward.y <= 0 ? 90.0f : -90.0f, 0, 0});
}

void puzzleCameraRotatePanel::Update() {
  if (OwnerRotates() && axieY && axieX) {
    const float len = glm::length(dragPos_delta);
    const eng::Vec2 d = len > 0 ? dragPos_delta / len : eng::Vec2(0);
    const float perPixel = rotateSpeed / static_cast<float>(eng::Screen::width()) * rotateSpeedRate;
    axieY->Rotate({0, d.x * perPixel * 100, 0});
    axieX->Rotate({d.y * perPixel * -100, 0, 0});
  }
  LimitPitch();
  rotateSpeed = rotateSpeed > 0.1f ? rotateSpeed * 0.8f : 0;
  if (isDrag) {
    // The first two frames of a drag only take the pointer's place.
    if (dragCount > 1) rotateSpeed = glm::length(dragPos_delta);
    ++dragCount;
    dragPos_was = dragPos;
    dragPos = eng::Input::pointerPosition();
    dragPos_delta = dragPos - dragPos_was;
  }
}
