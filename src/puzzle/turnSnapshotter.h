// Takes and puts back turn snapshots of the open puzzle scene: walks the
// controller, the characters, every block, the event countdown, the world
// event and the open context buttons in one fixed order.
#pragma once

#include <string>

#include "puzzle/turnSnapshot.h"

class puzzleManager;

class turnSnapshotter {
 public:
  // False with the reason when the puzzle is not between turns (something
  // that holds state in a running routine, a retry, a cleared stage).
  static bool Capture(puzzleManager& manager, turnSnapshot& out, std::string* why);
  // Puts every object back as captured and ends their running animations.
  // A snapshot of another stage, another layout or a damaged one is refused
  // and nothing changes.
  static bool Restore(puzzleManager& manager, const turnSnapshot& snapshot, std::string* error);
  // The same for a snapshot this scene captured itself (the solver's): it fits
  // the field by construction, so it goes back without the damage check and
  // the backup. False with the reason only on a fault of the walk itself.
  static bool RestoreOwn(puzzleManager& manager, const turnSnapshot& snapshot, std::string* error);

  // The stage's puzzle code and the fingerprint of its built field.
  static std::string StageCode();
  static uint64_t LayoutFingerprint(puzzleManager& manager);
};
