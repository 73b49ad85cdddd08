// Water body of the stage; the registry passes level changes to it.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_water : public blockBase {
 public:
  int waterLevelPoint = 0;

  void ChangeWaterLevel(int changeToWaterLevel) { waterLevelPoint = changeToWaterLevel; }
};
