// The stage buttons of one world, opened and closed as a group.
#pragma once

#include <vector>

#include "engine/core/component.h"

class stageButton;

class stageButtonSET : public eng::Component {
 public:
  int startStageID = 0;  // stage id of the first button
  std::vector<::stageButton*> stageButton;

  // Plays "open" or "close" from its start on layer 0.
  void Open(bool open);
  void FindStageButton();
  void ReloadIsSelect();
  void ReloadLock();
  void ReloadIsClear();
};
