// One piece of a stage preview: picks its look by preview block id and world
// design among its children, and rises into place when shown (higher slots
// later, so a preview grows from the ground up).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

class demoStageManager;

class demoBlock : public eng::Component {
 public:
  ::demoStageManager* demoStageManager = nullptr;
  int posX = 0, posY = 0, posZ = 0;
  eng::Object* demoObject = nullptr;  // the child shown
  eng::Vec3 firstPos{0, 0, 0};        // its resting position
  bool isRunning = false;
  float timeScale = 4;  // rise speed

  void SetActiveDemoBlock(bool isActive, int demoBlockID);
  void SetActive(bool _isActive);
  void ReloadDemoBlock(int demoBlockID, int worldDesignID);
  eng::Routine CT_SetActive();
  // A rise cut short by hiding ends at rest, so the next show can rise again.
  void OnDisable() override;
};
