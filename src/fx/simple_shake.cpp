/*
 * Each offset is added to the position stored at start, not to the last one, so the jitter cannot
 * drift.
 */
#include "fx/simple_shake.h"

#include "engine/core/object.h"
#include "engine/platform/random.h"

void simple_shake::Start() {
  firstPos = object()->localPosition();
}

void simple_shake::Update() {
  const eng::Vec3 r{eng::Random::value() - 0.5f, eng::Random::value() - 0.5f,
                    eng::Random::value() - 0.5f};
  object()->SetLocalPosition(firstPos + r * shakeVec * shakeValue);
}
