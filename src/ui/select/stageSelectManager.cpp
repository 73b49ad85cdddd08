#include "ui/select/stageSelectManager.h"

void stageSelectManager::Change_FisrtStageSelectMenuType(StageSelectMenuType _stageSelectMenuType) {
  stageSelectMenuType = _stageSelectMenuType;
}
