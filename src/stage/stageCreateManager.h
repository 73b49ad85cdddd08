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

  void Start_FromPuzzleManager();
  void CreateInvisibleCollider();

 private:
  eng::Routine CT_WaitFix();
};
