// Bubble factory: wraps the character that enters its cell in a floating
// bubble (the bubble itself lives on the character).
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_bubbleFactory : public blockBase {
 public:
  static constexpr float kWaitTime = 0.5f;
  static constexpr float kBubbleDelay = 0.4f;

  bool isRunning_SetBubble = false;

  void Start() override;
  void BaseReset() override {}
  void Base_OnChara_Start() override;
  void TurnState(turnStateIo& io) override;

  eng::Routine CT_SetBubble();

 private:
  eng::RoutineHandle setBubble_;
};
