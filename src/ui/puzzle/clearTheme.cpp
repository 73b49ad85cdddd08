#include "ui/puzzle/clearTheme.h"

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"

void clearTheme::Start() {
  gear = {object()->FindChild("gear_R"), object()->FindChild("gear_L")};
  if (gear[0]) firstPos = gear[0]->position();
  StartRoutine(CT_RollGears());
}

eng::Routine clearTheme::CT_RollGears() {
  const float w = static_cast<float>(eng::Screen::width());
  for (float t = 0; t < rollTime; t += eng::Time::deltaTime()) {
    if (gear[0] && w > 0) {
      const float turn = glm::distance(gear[0]->position(), firstPos) / w * 360.0f;
      gear[0]->SetLocalEulerAngles({0, 0, turn});
      if (gear[1]) gear[1]->SetLocalEulerAngles({0, 0, -turn});
    }
    co_await eng::NextFrame();
  }
}
