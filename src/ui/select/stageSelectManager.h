// Controller of the stage-select scene. So far only the menu that the scene
// opens on, which outlives the scene; the scene behaviour joins it later.
#pragma once

class stageSelectManager {
 public:
  enum StageSelectMenuType { puzzle = 0, story = 1, challenge = 2, option = 3 };

  // The open footer menu, kept across scene changes.
  static inline StageSelectMenuType stageSelectMenuType = puzzle;

  static void Change_FisrtStageSelectMenuType(StageSelectMenuType _stageSelectMenuType);
};
