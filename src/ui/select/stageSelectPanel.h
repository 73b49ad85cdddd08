// The stage buttons of every world: one stageButtonSET per child of its
// child "worldSET" ("world_" + world id); the viewed world's set is open.
#pragma once

#include <vector>

#include "engine/core/component.h"

class stageButtonSET;

class stageSelectPanel : public eng::Component {
 public:
  int worldID_was = -1;  // the world whose set is open
  std::vector<::stageButtonSET*> stageButtonSET;

  void Start() override;
  void FindStageButtonSET();
  void ReloadStageButtonSET();
  void ReloadStageButtonIsSelect();
  void ReloadLock();
  void ReloadIsClear();
};
