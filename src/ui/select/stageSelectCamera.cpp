/*
 * Steers the map camera with two routines that take turns. CT_MoveCamera runs from Start and eases
 * the rig and a separate look-at point toward the chosen planet. Play_CameraInToPlanet raises
 * isInToPlanet, which ends that loop, and CT_CameraInToPlanet then flies the camera itself.
 * SelectWorldPlanet only swaps targetObject, and the running loop picks it up on its next frame.
 */
#include "ui/select/stageSelectCamera.h"

#include <cmath>
#include <numbers>

#include "core/coreManager.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "ui/select/stageSelectManager.h"
#include "ui/select/worldPlanet.h"

namespace {

// Moves `o` toward `goal` by `step` world units, never past it.
void MoveToward(eng::Object* o, const eng::Vec3& goal, float step) {
  const eng::Vec3 d = goal - o->position();
  const float length = glm::length(d);
  // The tiny-length test avoids dividing by zero when the object is already at the goal.
  o->SetPosition(length <= step || length < 1e-6f ? goal : o->position() + d / length * step);
}

}  // namespace

void stageSelectCamera::Start() {
  stageSelectManager = eng::Scene::FindComponentOn<::stageSelectManager>("stageSelectManager");
  mainCameraObject = object()->FindChild("Main Camera");
  mainCamera = mainCameraObject ? mainCameraObject->GetComponent<eng::Camera>() : nullptr;
  if (!lookAtPoint) lookAtPoint = object()->FindChild("CameraLookAtPointLookAtPoint");
  StartRoutine(CT_MoveCamera());
  SelectWorldPlanet(coreManager::viewWorldID());
}

void stageSelectCamera::SelectWorldPlanet(int index) {
  if (!stageSelectManager) return;
  const auto& planets = stageSelectManager->worldPlanet;
  // An invalid index keeps the previous target.
  if (index < 0 || index >= static_cast<int>(planets.size()) || !planets[index]) return;
  targetObject = planets[index]->lookAtPointObject;
}

eng::Routine stageSelectCamera::CT_MoveCamera() {
  // Detached so that the rig's own movement does not carry it along.
  if (lookAtPoint) lookAtPoint->SetParent(nullptr, true);
  while (!isInToPlanet) {
    if (targetObject && mainCameraObject && lookAtPoint) {
      const float dt = eng::Time::deltaTime();
      // A planet at (10, 2, 0) with the default deltPos gives the goal (5, -0.4, 0).
      const eng::Vec3 goal = targetObject->position() * 0.5f + deltPos;
      // The step shrinks with the remaining distance, so the motion slows as it arrives. The
      // look-at point closes in at twice the rig's rate, so the view turns ahead of the movement.
      MoveToward(object(), goal, glm::length(goal - object()->position()) * 0.5f * dt);
      MoveToward(lookAtPoint, goal, glm::length(goal - lookAtPoint->position()) * dt);
      mainCameraObject->LookAt(lookAtPoint->position());
    }
    co_await eng::NextFrame();
  }
}

void stageSelectCamera::Play_CameraInToPlanet() {
  if (auto* animator = GetComponent<eng::Animator>()) {
    animator->Play("stageSelectCamera_toPuzzle", 0, 0);
  }
  StartRoutine(CT_CameraInToPlanet());
}

eng::Routine stageSelectCamera::CT_CameraInToPlanet() {
  isInToPlanet = true;
  // Kept locally, so a later planet change does not redirect the flight.
  eng::Object* target = targetObject;
  if (!target || !mainCameraObject || !lookAtPoint) co_return;
  mainCameraObject->SetParent(nullptr, true);
  float speed = 0;
  const eng::Vec3 lookStart = lookAtPoint->position();
  if (canvas_effect_inToPlanet) canvas_effect_inToPlanet->SetActive(true);
  // t grows by 2 per second, so the flight lasts about half a second.
  for (float t = 0; t < 1;) {
    const float dt = eng::Time::deltaTime();
    const eng::Vec3 lookGoal = target->position() + eng::Vec3(0, -0.5f, 0);
    // Stops advancing within 2 units of the planet's point.
    if (glm::length(target->position() - mainCameraObject->position()) > 2) {
      MoveToward(mainCameraObject, target->position(), speed * speed * dt);
    }
    // A sine ease from 0 to 1: t = 0 gives 0, 0.5 gives 0.5 and 1 gives 1, with a soft start and
    // end.
    const float ease =
        std::sin(t * std::numbers::pi_v<float> - std::numbers::pi_v<float> / 2) * 0.5f + 0.5f;
    lookAtPoint->SetPosition(lookStart + (lookGoal - lookStart) * ease);
    const eng::Vec3 look = lookAtPoint->position();
    mainCameraObject->LookAt(look + (look - mainCameraObject->position()) * 0.2f);
    // Speed grows by 10 per second and is squared for the step, so after 0.25 s it is 2.5 and the
    // camera moves 6.25 units per second.
    speed += dt * 10;
    co_await eng::NextFrame();
    t += 2 * eng::Time::deltaTime();
  }
}
