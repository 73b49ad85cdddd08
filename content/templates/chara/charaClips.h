// The characters' animator controller: a procedural clip for every state the
// character's animation table plays, idle gestures chosen by "freedomID",
// and the run loop held by "isRun". Shared by both characters.
#pragma once

#include <memory>

#include "engine/anim/animatorController.h"

class charaClips {
 public:
  static std::shared_ptr<const eng::AnimatorController> Controller();
};
