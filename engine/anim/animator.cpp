/*
 * Runs one current state per controller layer. Advance moves each layer's time on, samples its
 * clip and then tests the exits of its state; Play and the transitions both change state through
 * Enter. Parameters and triggers are shared by all layers, and layers are handled in index order,
 * so a trigger used up by a lower layer is gone when a higher one is tested in the same step.
 */
#include "engine/anim/animator.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace eng {

void Animator::EnsureLayers() {
  if (!controller) return;
  if (layers_.size() < static_cast<size_t>(controller->layerCount())) {
    layers_.resize(controller->layerCount());
  }
}

// Makes s the layer's state and samples it straight away, so the new pose shows without waiting
// for the next Advance. A null s leaves the layer idle.
void Animator::Enter(Layer& layer, const AnimatorController::State* s, float seconds) {
  layer.state = s;
  layer.time = seconds;
  ++layer.entries;
  layer.player.SetClip(s ? s->clip : nullptr);
  if (s && object()) layer.player.Sample(object(), seconds);
}

void Animator::OnEnable() {
  EnsureLayers();
  for (size_t i = 0; i < layers_.size(); ++i) {
    Enter(layers_[i], controller->DefaultOf(static_cast<int>(i)), 0);
  }
}

bool Animator::HasState(const std::string& state) const {
  return controller && controller->Find(state) != nullptr;
}

void Animator::Play(const std::string& state) {
  EnsureLayers();
  const AnimatorController::State* s = controller ? controller->Find(state) : nullptr;
  if (!s) {
    Log::Warn("animator on \"" + (object() ? object()->name() : std::string()) + "\": no state \"" +
              state + "\"");
    return;
  }
  // Asking for the running state again changes nothing, so this may be called every frame without
  // restarting the clip.
  if (layers_[s->layer].state == s) return;
  Enter(layers_[s->layer], s, 0);
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  EnsureLayers();
  const AnimatorController::State* s = controller ? controller->Find(state) : nullptr;
  if (!s) {
    Log::Warn("animator on \"" + (object() ? object()->name() : std::string()) + "\": no state \"" +
              state + "\"");
    return;
  }
  const int l = layer < 0 ? s->layer : layer;
  if (l >= static_cast<int>(layers_.size())) return;
  const float length = s->clip ? s->clip->length() : 0;
  // Enter takes seconds, so the fraction is scaled by the clip's length: 0.5 of a 2 second clip
  // starts at 1 second. A state without a clip starts at 0.
  Enter(layers_[l], s, normalizedTime * length);
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it != ints_.end() ? it->second : 0;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it != floats_.end() ? it->second : 0.0f;
}

std::string Animator::currentState(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !layers_[layer].state) return "";
  return layers_[layer].state->name;
}

float Animator::normalizedTime(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !layers_[layer].state) return 0;
  const auto& clip = layers_[layer].state->clip;
  // A state with no clip or no length counts as finished, so a transition with exit time 1 can
  // leave it on the next step.
  if (!clip || clip->length() <= 0) return 1;
  return layers_[layer].time / clip->length();
}

int Animator::stateEntries(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
  return layers_[layer].entries;
}

bool Animator::Holds(const AnimatorController::Condition& c) const {
  using Mode = AnimatorController::Condition::Mode;
  switch (c.mode) {
    case Mode::trigger:
      return triggers_.count(c.parameter) > 0;
    case Mode::isTrue:
      return GetBool(c.parameter);
    case Mode::isFalse:
      return !GetBool(c.parameter);
    case Mode::greater:
      // An integer of this name takes precedence over a float; a name set as neither reads as 0.
      return (ints_.count(c.parameter) ? GetInteger(c.parameter) : GetFloat(c.parameter)) >
             c.threshold;
    case Mode::less:
      return (ints_.count(c.parameter) ? GetInteger(c.parameter) : GetFloat(c.parameter)) <
             c.threshold;
    case Mode::equals:
      // Equality looks at integers alone and drops the threshold's fraction, so 2.9 compares as 2.
      return GetInteger(c.parameter) == static_cast<int>(c.threshold);
    case Mode::notEqual:
      return GetInteger(c.parameter) != static_cast<int>(c.threshold);
  }
  return false;
}

// Takes the first exit whose exit time and conditions are met, and at most one per call, so a
// chain of states moves on one state per step.
void Animator::TryTransitions(int index) {
  Layer& layer = layers_[index];
  for (const auto& [transition, to] : controller->ExitsOf(layer.state)) {
    if (to->layer != index) continue;
    const AnimatorController::Transition& t = *transition;
    // A negative exit time means no waiting. Layer time is not wrapped for looping clips, so exit
    // time 1 stays met after the first pass: 0.6 s into a 0.5 s clip gives 1.2.
    if (t.exitTime >= 0 && normalizedTime(index) < t.exitTime) continue;
    bool ok = true;
    for (const auto& c : t.conditions) ok = ok && Holds(c);
    if (!ok) continue;
    // Triggers are used up once the whole transition is accepted; one that fails on another
    // condition leaves its triggers set.
    for (const auto& c : t.conditions) {
      if (c.mode == AnimatorController::Condition::Mode::trigger) triggers_.erase(c.parameter);
    }
    Enter(layer, to, 0);
    return;
  }
}

void Animator::Advance(float seconds) {
  EnsureLayers();
  for (size_t i = 0; i < layers_.size(); ++i) {
    Layer& layer = layers_[i];
    if (!layer.state) continue;
    // Both speeds multiply: 0.1 s at animator speed 2 and state speed 0.5 adds 0.1 s.
    layer.time += seconds * speed * layer.state->speed;
    layer.player.Sample(object(), layer.time);
    TryTransitions(static_cast<int>(i));
  }
}

void Animator::Update() {
  if (controller) Advance(Time::deltaTime());
}

}  // namespace eng
