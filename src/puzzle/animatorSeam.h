// Stand-in for the engine animator until engine/anim exists: records the
// parameters set and the states played, so play logic and tests can read them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

class animatorSeam : public eng::Component {
 public:
  animatorSeam() = default;
  animatorSeam(std::vector<std::string> states_, std::string defaultState_)
      : states(std::move(states_)), defaultState(std::move(defaultState_)) {}

  // States the controller knows; a request for another one is logged and ignored.
  std::vector<std::string> states;
  std::string defaultState;  // entered whenever the object becomes active
  std::string currentState;
  int playCount = 0;  // state starts, restarts included
  std::map<std::string, bool> bools;
  std::map<std::string, int> ints;
  std::vector<std::string> triggers;  // triggers set, in order

  void OnEnable() override { currentState = defaultState; }
  // A request for the state already playing does not restart it.
  void Play(const std::string& state);
  // From `normalizedTime` on `layer`: always (re)starts the state.
  void Play(const std::string& state, int layer, float normalizedTime);
  void SetBool(const std::string& name, bool value) { bools[name] = value; }
  void SetInteger(const std::string& name, int value) { ints[name] = value; }
  void SetTrigger(const std::string& name) { triggers.push_back(name); }
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  bool HasState(const std::string& state) const;
};
