/*
 * Moves the ship's parts each frame from three values that an animation can drive. Start looks the
 * parts up by path, and Update skips those not found. Update first refreshes the values, then
 * turns the gears, swings the wings on a shared sine and rotates the solar system, all scaled by
 * engineValue, so 0 brings the motion to rest.
 */
#include "story/starShip.h"

#include <cmath>
#include <string>

#include "engine/anim/animatedValues.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

void starShip::Start() {
  eng::Object* o = object();
  for (int i = 0; i < 4; ++i) {
    // Left gears fill slots 0 to 3 and right gears 4 to 7, the order gearRotateRate is indexed by.
    gear[static_cast<size_t>(i)] = o->FindChild("gearUnitL/gear" + std::to_string(i));
    gear[static_cast<size_t>(i + 4)] = o->FindChild("gearUnitR/gear" + std::to_string(i));
  }
  wingL = o->FindChild("mainUnit/unit_wingL");
  wingR = o->FindChild("mainUnit/unit_wingR");
  solarSystemObject = o->FindChild("solarSystemSET/solorSystem_rotate");
  values_ = GetComponent<eng::AnimatedValues>();
}

void starShip::Update() {
  if (values_) {
    engineSpeed = values_->Get("engineSpeed", engineSpeed);
    engineValue = values_->Get("engineValue", engineValue);
    curveValueR = values_->Get("curveValueR", curveValueR);
  }
  const float dt = eng::Time::deltaTime();
  for (size_t i = 0; i < gear.size(); ++i) {
    if (gear[i]) gear[i]->Rotate({0, 90 * gearRotateRate[i] * engineSpeed * engineValue * dt, 0});
  }
  // Half a turn of phase per second, so one full swing takes about two seconds.
  theta_ += static_cast<float>(M_PI) * dt;
  if (theta_ > 2 * static_cast<float>(M_PI)) theta_ = 0;
  const float s = std::sin(theta_);
  const float lean = 30 * curveValueR * engineValue;
  // The swing is mirrored between the wings but the lean is not: at s 1, engineValue 1 and
  // curveValueR 0.5 the lean is 15, giving y angles of -25 left and -5 right.
  if (wingL) wingL->SetLocalEulerAngles({s * 8 * engineValue, s * -10 * engineValue - lean, 0});
  if (wingR) wingR->SetLocalEulerAngles({s * 8 * engineValue, s * 10 * engineValue - lean, 0});
  if (solarSystemObject) solarSystemObject->Rotate({0, 20 * engineValue * dt, 0});
}
