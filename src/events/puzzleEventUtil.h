// Small helpers shared by the event scripts: stepping towards a point or an
// angle, and restarting effect objects.
#pragma once

#include "engine/core/math.h"

namespace eng {
class Object;
}

class puzzleEventUtil {
 public:
  // `current` moved towards `target` by at most `maxDelta`.
  static eng::Vec3 MoveTowards(const eng::Vec3& current, const eng::Vec3& target, float maxDelta);
  // `current` degrees turned towards `target` along the shorter arc by at most `maxDelta`.
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // The yaw (degrees) that faces along `d`.
  static float HeadingOf(const eng::Vec3& d);
  // An effect object switched off and on again, its particles replayed.
  static void RestartEffect(eng::Object* effect);
  // Plays the particles of an effect object that stays on.
  static void PlayEffect(eng::Object* effect);
};
