// A character of a movie that plays a fixed timeline of animations: the
// first state at once, then one trigger after each wait.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace eng {
class Animator;
class Object;
}  // namespace eng

class storyChara : public eng::Component {
 public:
  // Also the names of the animator's states and triggers.
  enum AnimationType {
    lookRight_onStarShip = 0,
    lookRightUp_shootingStar_onStarShip = 1,
    lookRightUpStay_onStarShip = 2,
    bikkuri_onStarShip = 3,
    swingShip_onStarShip = 4,
    fall_onStarShip = 5,
    fallDownStarShip = 6,
    chara_run = 7,
    shakeStarShip = 8,
  };
  static constexpr int kAnimationTypeCount = 9;

  std::vector<int> animationType;
  std::vector<float> time;  // seconds, parallel to animationType
  eng::Object* model = nullptr;
  std::string firstPlayAnimationName = "null";
  eng::Animator* aniCon = nullptr;

  // The state name of a type; "" outside 0 to 8.
  static std::string AnimationName(int type);

  void Start() override;

 private:
  eng::Routine CT_Play();
};
