// The state machine an Animator runs: states (procedural clips) on layers,
// with transitions taken on parameter conditions and/or at an exit time.
// Shared by every copy of a template.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animationClip.h"

namespace eng {

class AnimatorController {
 public:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: an empty state
    int layer = 0;
    float speed = 1;
  };
  struct Condition {
    enum class Mode { trigger, isTrue, isFalse, greater, less, equals, notEqual };
    Mode mode = Mode::trigger;
    std::string parameter;
    float threshold = 0;
  };
  struct Transition {
    std::string from;  // "" any state of the layer of `to`
    std::string to;
    std::vector<Condition> conditions;
    float exitTime = -1;  // normalised time it waits for; below 0 none
  };

  // The first state of a layer is its default.
  AnimatorController& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                               int layer = 0, float speed = 1);
  AnimatorController& SetDefault(const std::string& name);
  AnimatorController& AddTransition(Transition t);
  // On a trigger, a bool, or when the clip ends (exit time 1).
  AnimatorController& OnTrigger(const std::string& from, const std::string& to,
                                const std::string& trigger);
  AnimatorController& OnBool(const std::string& from, const std::string& to,
                             const std::string& parameter, bool value);
  AnimatorController& AtEnd(const std::string& from, const std::string& to);

  const State* Find(const std::string& name) const;
  int layerCount() const { return static_cast<int>(defaults_.size()); }
  const State* DefaultOf(int layer) const;
  const std::vector<Transition>& transitions() const { return transitions_; }

  // The transitions that may leave state `s` (a state of this controller), in
  // declaration order, with their targets: those whose "from" names it, and
  // those from any state that lead to another state.
  struct Exit {
    const Transition* transition;
    const State* to;
  };
  const std::vector<Exit>& ExitsOf(const State* s) const;

 private:
  std::vector<State> states_;
  std::vector<std::string> defaults_;  // per layer
  std::vector<Transition> transitions_;
  mutable std::vector<std::vector<Exit>> exits_;  // per state, built on first use
};

}  // namespace eng
