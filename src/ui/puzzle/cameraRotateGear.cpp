/*
 * Copies the pad's z angle, times a rate, to the gear once per frame until the component is
 * disabled.
 */
#include "ui/puzzle/cameraRotateGear.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

eng::Routine cameraRotateGear::CT_Rotate() {
  while (enabled()) {
    if (owner_moveButton && object()->activeInHierarchy()) {
      object()->SetEulerAngles({0, 0, owner_moveButton->eulerAngles().z * rotateRate});
    }
    co_await eng::NextFrame();
  }
  eng::Log::Info("けしたで");
}
