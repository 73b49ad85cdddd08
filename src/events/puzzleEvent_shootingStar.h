// World 0: on each trigger turn stars fall straight down, the first two on
// the characters' columns, the rest near the centre; a star that strikes a
// character makes the attempt a miss.
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "events/puzzleEventSetBase.h"

class puzzleEvent_shootingStar : public puzzleEventSetBase {
 public:
  // Stars in order; each has an animator ("open", "null") and a child "effect_dead".
  std::vector<eng::Object*> shootingStar;
  eng::RaycastHit hit;

  static constexpr float rayHeight = 20, rayLength = 40;
  static inline const eng::Vec3 parkPos{9999, 0, 0};

  void Start() override { BaseStart(); }
  void PlayPuzzleEventAction() override;
  // Sets the number of stars: copies of the first star are added or removed.
  void SetStarCount(int count);
  void TurnState(turnStateIo& io) override;

 private:
  eng::RoutineHandle fall_;
  eng::Routine CT_ShootingStarAnimation();
  // Where star `index` aims, (x, z).
  eng::Vec3 AimOf(size_t index);
};
