/*
 * Turns one animated number into plate heights and a gear scale every frame. Start looks the
 * children up by name; those not found stay null and are skipped.
 */
#include "core/sceneCutPlate.h"

#include <algorithm>

#include "engine/anim/animatedValues.h"
#include "engine/core/object.h"

void sceneCutPlate::Start() {
  if (eng::Object* set = object()->FindChild("plateSET")) {
    const int n = std::min<int>(set->childCount(), static_cast<int>(plate.size()));
    for (int i = 0; i < n; ++i) plate[i] = set->GetChild(i)->FindChild("Image");
  }
  windowGear = object()->FindChild("windowGear");
}

void sceneCutPlate::Update() {
  if (auto* values = GetComponent<eng::AnimatedValues>()) value = values->Get("value", value);
  // From value 0 to 1, plates move from -1130 to -2130 and the gear grows from 1 to 9.
  for (eng::Object* p : plate) {
    if (p) p->SetLocalPosition({0, -1130 - 1000 * value, 0});
  }
  const float s = (value + 0.125f) * windowGearScaleRate;
  if (windowGear) windowGear->SetLocalScale({s, s, 0});
}
