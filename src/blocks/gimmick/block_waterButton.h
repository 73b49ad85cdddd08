// Water button: sets the stage's water level to one below its own height
// when a character steps into its cell.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_waterButton : public blockBase {
 public:
  int waterLevel = 0;
  bool isPush = false;
  eng::Object* buttonObject = nullptr;

  void Start() override;
  void Base_OnChara_Start() override;
  void Base_OnChara_End() override;
  void TurnState(turnStateIo& io) override;
};
