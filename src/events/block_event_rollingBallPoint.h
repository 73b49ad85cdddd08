// The rolling-ball launcher: owns one ball and rolls it along its facing on
// every event trigger.
#pragma once

#include <string>

#include "blocks/gimmick/blockBase.h"

class puzzleEvent_rollingBall_object;

class block_event_rollingBallPoint : public blockBase {
 public:
  std::string rollingBallAsset = "event/rollingBall";
  eng::Object* rollingBall = nullptr;
  puzzleEvent_rollingBall_object* rollingBallScript = nullptr;

  static inline const eng::Vec3 parkPos{99999, 0, 0};

  void Start() override;
  void Base_EventTrigger_Play() override;
  void TurnState(turnStateIo& io) override;
};
