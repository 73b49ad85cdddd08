// On "blockManager": the registry of the field's blocks (its direct children)
// and the channel of the pushed block hooks.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "puzzle/puzzleManager.h"

class blockBase;
class block_button;
class block_lockBox;
class block_water;

class blockManager : public eng::Component {
 public:
  std::vector<blockBase*> stageBlockBase;
  std::vector<::block_button*> block_button;
  std::vector<::block_lockBox*> block_lockBox;
  std::vector<::block_water*> block_water;
  std::vector<blockBase*> block_eventTrigger;

  void ReloadBlockBase();
  bool IsPushAnotherGimmickButton(puzzleManager::colorType _color) const;
  void HandleGimmick_Rotate(bool isPlus, puzzleManager::colorType _color);
  void BlockBaseAction_TurnEnd();
  void BlockBaseAction_TurnStart();
  void BlockAction_OpenLock();
  void BlockAction_ChangeWaterLevel(int changeToWaterLevel);
  void BlockAction_EventTriggerPlay();
  void Reset();
};
