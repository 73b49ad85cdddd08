// The world map's camera rig: glides toward the viewed planet (half-way from
// the map's origin, a little lower) and flies into it when a stage starts.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace eng {
class Camera;
class Object;
}  // namespace eng

class stageSelectManager;

class stageSelectCamera : public eng::Component {
 public:
  ::stageSelectManager* stageSelectManager = nullptr;
  eng::Object* mainCameraObject = nullptr;  // child "Main Camera"
  eng::Camera* mainCamera = nullptr;
  eng::Object* targetObject = nullptr;  // the viewed planet's look-at point
  eng::Vec3 deltPos{0, -1.4f, 0};
  eng::Object* lookAtPoint = nullptr;  // child "CameraLookAtPointLookAtPoint"
  eng::Object* canvas_effect_inToPlanet = nullptr;
  bool isInToPlanet = false;

  void Start() override;
  void SelectWorldPlanet(int index);
  void Play_CameraInToPlanet();
  eng::Routine CT_MoveCamera();
  eng::Routine CT_CameraInToPlanet();
};
