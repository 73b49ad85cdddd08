/*
 * Start records where the right gear stands and launches the rolling routine, which turns both
 * gears by the distance travelled since then. Update separately fades the whole banner by the
 * puzzle's play condition.
 */
#include "ui/puzzle/clearTheme.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvasGroup.h"
#include "puzzle/puzzleManager.h"

void clearTheme::Start() {
  gear = {object()->FindChild("gear_R"), object()->FindChild("gear_L")};
  if (gear[0]) firstPos = gear[0]->position();
  StartRoutine(CT_RollGears());
}

void clearTheme::Update() {
  // Out of the way of the replay; back for the replay's own clear.
  auto* group = GetComponent<eng::CanvasGroup>();
  auto* pm = eng::Scene::FindComponentOn<puzzleManager>("puzzleManager");
  if (!group || !pm) return;
  const float target = pm->playCondition == puzzleManager::autoPlay ? 0.0f : 1.0f;
  const float step = fadeSpeed * eng::Time::deltaTime();
  // Moves alpha towards the target by at most one step, without overshoot: from 1 towards 0 with a
  // step of 0.2 it becomes 0.8.
  group->alpha = std::clamp(target, group->alpha - step, group->alpha + step);
}

eng::Routine clearTheme::CT_RollGears() {
  const float w = static_cast<float>(eng::Screen::width());
  for (float t = 0; t < rollTime; t += eng::Time::deltaTime()) {
    if (gear[0] && w > 0) {
      // Travelling one full screen width makes one turn, so a quarter of the width gives 90
      // degrees; the left gear mirrors it.
      const float turn = glm::distance(gear[0]->position(), firstPos) / w * 360.0f;
      gear[0]->SetLocalEulerAngles({0, 0, turn});
      if (gear[1]) gear[1]->SetLocalEulerAngles({0, 0, -turn});
    }
    co_await eng::NextFrame();
  }
}
