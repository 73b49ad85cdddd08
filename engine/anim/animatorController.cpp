/*
 * Holds the states, each layer's default and the transitions that an animator reads. States and
 * transitions refer to each other by name while the graph is built, and ExitsOf resolves the names
 * into pointers on first use. Adding a state or transition discards that result.
 */
#include "engine/anim/animatorController.h"

namespace eng {

AnimatorController& AnimatorController::AddState(const std::string& name,
                                                 std::shared_ptr<const AnimationClip> clip,
                                                 int layer, float speed) {
  states_.push_back({name, std::move(clip), layer, speed});
  // The cached exits point into states_ and transitions_, whose elements may move when they grow.
  // For the same reason, add states before an animator holds a pointer to one.
  exits_.clear();
  // Layers skipped over get an empty default: a first state on layer 2 leaves layers 0 and 1
  // without one, and DefaultOf returns null for them.
  if (defaults_.size() <= static_cast<size_t>(layer)) defaults_.resize(layer + 1);
  if (defaults_[layer].empty()) defaults_[layer] = name;
  return *this;
}

AnimatorController& AnimatorController::SetDefault(const std::string& name) {
  if (const State* s = Find(name)) defaults_[s->layer] = name;
  return *this;
}

AnimatorController& AnimatorController::AddTransition(Transition t) {
  transitions_.push_back(std::move(t));
  exits_.clear();
  return *this;
}

AnimatorController& AnimatorController::OnTrigger(const std::string& from, const std::string& to,
                                                  const std::string& trigger) {
  // The exit time of -1 lets the transition fire at any point of the clip.
  return AddTransition({from, to, {{Condition::Mode::trigger, trigger, 0}}, -1});
}

AnimatorController& AnimatorController::OnBool(const std::string& from, const std::string& to,
                                               const std::string& parameter, bool value) {
  const auto mode = value ? Condition::Mode::isTrue : Condition::Mode::isFalse;
  return AddTransition({from, to, {{mode, parameter, 0}}, -1});
}

AnimatorController& AnimatorController::AtEnd(const std::string& from, const std::string& to) {
  return AddTransition({from, to, {}, 1});
}

const AnimatorController::State* AnimatorController::Find(const std::string& name) const {
  for (const State& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const AnimatorController::State* AnimatorController::DefaultOf(int layer) const {
  if (layer < 0 || layer >= layerCount() || defaults_[layer].empty()) return nullptr;
  return Find(defaults_[layer]);
}

// s must point into states_, because its offset there is the index into the cache. Exits keep the
// order in which transitions were added, which decides the winner when several could fire.
const std::vector<AnimatorController::Exit>& AnimatorController::ExitsOf(const State* s) const {
  if (exits_.empty()) {
    exits_.resize(states_.size());
    for (size_t i = 0; i < states_.size(); ++i) {
      const State& from = states_[i];
      for (const Transition& t : transitions_) {
        const State* to = Find(t.to);
        // An empty `from` matches every state except the target, so such a transition does not
        // keep re-entering its own target. A named state may lead to itself. Transitions to
        // unknown states are left out.
        if (!to || (t.from.empty() ? &from == to : from.name != t.from)) continue;
        exits_[i].push_back({&t, to});
      }
    }
  }
  return exits_[s - states_.data()];
}

}  // namespace eng
