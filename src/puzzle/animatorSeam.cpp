/*
 * Keeps a record of animation requests instead of playing them. Both Play forms end in the
 * three-argument one, which checks the name against states before it touches currentState or
 * playCount, so a refused request leaves the record as it was.
 */
#include "puzzle/animatorSeam.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"

void animatorSeam::Play(const std::string& state) {
  if (state == currentState) return;
  Play(state, 0, 0);
}

void animatorSeam::Play(const std::string& state, int layer, float normalizedTime) {
  if (!HasState(state)) {
    eng::Log::Warn("Animator.Play: state \"" + state + "\" not found on " + object()->name());
    return;
  }
  (void)layer;
  (void)normalizedTime;
  currentState = state;
  ++playCount;
}

bool animatorSeam::GetBool(const std::string& name) const {
  auto it = bools.find(name);
  return it != bools.end() && it->second;
}

// A name that was not set reads as 0, and reading it adds no entry.
int animatorSeam::GetInteger(const std::string& name) const {
  auto it = ints.find(name);
  return it == ints.end() ? 0 : it->second;
}

bool animatorSeam::HasState(const std::string& state) const {
  return std::find(states.begin(), states.end(), state) != states.end();
}
