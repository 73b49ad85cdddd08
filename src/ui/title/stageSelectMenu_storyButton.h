// One entry of the story menu: replays movie i once it has been seen.
#pragma once

#include "core/managerBase.h"

class stageSelectMenu_storyButton : public managerBase {
 public:
  bool isActiveButton = true;

  void Start() override;
  // Jumps to movie scene `stageID` (0 to 9) when the entry is active.
  void PushStoryButton(int stageID);
};
