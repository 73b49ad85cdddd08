// A character of the story scene: the walking cast, with the character
// model's running animation on while it walks.
#pragma once

#include "story/storyCastBase.h"

namespace eng {
class Animator;
}

class storyCast_chara : public storyCastBase {
 public:
  // Faster waypoints place the character rather than walk it.
  static constexpr float kWalkSpeedLimit = 100;

  eng::Animator* aniCon = nullptr;  // the model's animator, found when it starts

  void Start() override;
  void Update() override;

 private:
  bool running_ = false;
};
