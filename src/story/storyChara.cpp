/*
 * Steps an animator through a list of animations with a wait after each. Start fetches the
 * animator from the model and launches CT_Play, which plays the opening state directly and fires
 * the later ones as triggers, with AnimationName turning type numbers into names.
 */
#include "story/storyChara.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"

// The names must stay in the order of AnimationType, because the number is the index.
std::string storyChara::AnimationName(int type) {
  static const char* const kNames[kAnimationTypeCount] = {"lookRight_onStarShip",
                                                          "lookRightUp_shootingStar_onStarShip",
                                                          "lookRightUpStay_onStarShip",
                                                          "bikkuri_onStarShip",
                                                          "swingShip_onStarShip",
                                                          "fall_onStarShip",
                                                          "fallDownStarShip",
                                                          "chara_run",
                                                          "shakeStarShip"};
  return type >= 0 && type < kAnimationTypeCount ? kNames[type] : "";
}

void storyChara::Start() {
  aniCon = model ? model->GetComponent<eng::Animator>() : nullptr;
  StartRoutine(CT_Play());
}

eng::Routine storyChara::CT_Play() {
  if (!aniCon) co_return;
  // The text "null" means no override; any other name replaces the first entry of animationType.
  if (firstPlayAnimationName != "null") {
    aniCon->Play(firstPlayAnimationName);
  } else if (!animationType.empty()) {
    aniCon->Play(AnimationName(animationType[0]));
  }
  if (time.empty()) co_return;
  co_await eng::Wait(time[0]);
  // Stops at the shorter list. With types 0, 3, 7 and times 2, 3, 1, type 3 is triggered at 2
  // seconds and type 7 at 5.
  for (size_t i = 1; i < animationType.size() && i < time.size(); ++i) {
    aniCon->SetTrigger(AnimationName(animationType[i]));
    co_await eng::Wait(time[i]);
  }
}
