/*
 * Builds animators whose states are clips of one short fixed length, made from nothing but the
 * state names. Add attaches one to an object, and Controller caches the controllers so that equal
 * requests share one.
 */
#include "anim/stateAnimator.h"

#include <map>
#include <utility>

#include "engine/anim/animationClip.h"
#include "engine/core/object.h"

namespace {
constexpr float kNeutralLength = 0.25f;
}

std::shared_ptr<const eng::AnimatorController> stateAnimator::Controller(
    const std::vector<std::string>& states, const std::string& defaultState) {
  static std::map<std::pair<std::vector<std::string>, std::string>,
                  std::shared_ptr<const eng::AnimatorController>>
      controllers;
  // A new key starts as a null pointer, which triggers the build below. The order of the states is
  // part of the key.
  auto& controller = controllers[{states, defaultState}];
  if (!controller) {
    auto c = std::make_shared<eng::AnimatorController>();
    for (const std::string& name : states) {
      c->AddState(name, std::make_shared<eng::AnimationClip>(name, kNeutralLength));
    }
    if (!defaultState.empty()) c->SetDefault(defaultState);
    controller = c;
  }
  return controller;
}

eng::Animator* stateAnimator::Add(eng::Object* o, const std::vector<std::string>& states,
                                  const std::string& defaultState) {
  return o->AddComponent<eng::Animator>(Controller(states, defaultState));
}
