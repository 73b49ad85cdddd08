// Animators built from a list of state names: each state a short neutral
// clip until it gets a look, so Play, HasState, the parameters and the
// current state work on them as on a fully animated one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"

namespace eng {
class Object;
}

class stateAnimator {
 public:
  // The first state is the default unless `defaultState` names another; one
  // controller per list, shared by every animator that uses it.
  static std::shared_ptr<const eng::AnimatorController> Controller(
      const std::vector<std::string>& states, const std::string& defaultState = "");
  static eng::Animator* Add(eng::Object* o, const std::vector<std::string>& states,
                            const std::string& defaultState = "");
};
