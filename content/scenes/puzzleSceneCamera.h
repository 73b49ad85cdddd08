// The puzzle screen's camera rig: "puzzleCameraManager" with its pivots, the
// lens and its animations, the colours of the worlds, and the background
// camera with the backdrop it renders behind the stage.
#pragma once

#include "engine/core/math.h"

namespace eng {
class Object;
}
class puzzleCamera;

namespace puzzleSceneCamera {

// Where the background camera looks out from: far below the field, out of
// the main camera's reach. The world backdrops are placed around it.
inline const eng::Vec3 kBackGroundCentre{0, -2400, 0};

puzzleCamera* BuildCamera();
// The background camera and the backdrop behind the stage; `backGround` (the
// per-world sets) is moved to the background camera's place.
void BuildBackGroundCamera(puzzleCamera* camera, eng::Object* backGround);

}  // namespace puzzleSceneCamera
