// World 1: the launcher blocks roll the balls; this script on "SET_rollingBall"
// is what the balls find for the camera shake and the miss.
#pragma once

#include "events/puzzleEventSetBase.h"

class puzzleEvent_rollingBall : public puzzleEventSetBase {
 public:
  void Start() override { BaseStart(); }
  void BallHitShake(float magnitude) const { CameraShake(magnitude); }
  void PuzzleEventMiss_hitBall() { PuzzleEventBase_Miss(); }
};
