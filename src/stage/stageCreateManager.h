// On "stageCreateManager": creates the current stage's layout, starts its
// build, and fills the empty columns below the field with invisible colliders.
#pragma once

#include <string>

#include "engine/core/component.h"

class pointManager;

class stageCreateManager : public eng::Component {
 public:
  static constexpr const char* kInvisibleColliderPath = "stage/invisibleCollider";

  int debugStageID = -1;
  pointManager* activePointManager = nullptr;
  int createStageID = 0;
  std::string _invisibleCollider = kInvisibleColliderPath;  // template path

  // The layout to build instead of the catalogue's (fixtures, --layout); empty: none.
  static inline std::string layoutOverride;

  void Start_FromPuzzleManager();
  void CreateInvisibleCollider();
  // The puzzle code whose layout a stage id builds: the override when set.
  static std::string PuzzleCodeFor(int stageID);

 private:
  eng::Routine CT_WaitFix();
};
