// Runs an AnimatorController on its object: the current state of each layer
// advances by scaled frame time times `speed`, transitions are tested after
// each step, and the state's clip is applied. Entering a state samples it at
// once. Deterministic and headless.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animatorController.h"
#include "engine/anim/clipPlayer.h"
#include "engine/core/component.h"

namespace eng {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {}
  Animator(const Animator& o)
      : Component(o),
        controller(o.controller),
        speed(o.speed),
        floats_(o.floats_),
        ints_(o.ints_),
        bools_(o.bools_) {}

  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;

  // Plays the state from the start unless it is already the current one.
  void Play(const std::string& state);
  // Always (re)starts the state at `normalizedTime`; layer -1: the state's own.
  void Play(const std::string& state, int layer, float normalizedTime);
  bool HasState(const std::string& state) const;

  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  void SetBool(const std::string& name, bool v) { bools_[name] = v; }
  void SetInteger(const std::string& name, int v) { ints_[name] = v; }
  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }

  // Name of the current state of a layer ("" before any).
  std::string currentState(int layer = 0) const;
  bool IsInState(const std::string& state, int layer = 0) const {
    return currentState(layer) == state;
  }
  // Time in the state over its clip's length (grows past 1 for clips that end).
  float normalizedTime(int layer = 0) const;
  // How many times a state was entered on the layer (restarts included).
  int stateEntries(int layer = 0) const;

  void OnEnable() override;
  void Update() override;
  // Advances by `seconds` (Update uses the frame time).
  void Advance(float seconds);

 private:
  struct Layer {
    const AnimatorController::State* state = nullptr;
    float time = 0;
    int entries = 0;
    ClipPlayer player;
  };
  void EnsureLayers();
  void Enter(Layer& layer, const AnimatorController::State* s, float seconds);
  bool Holds(const AnimatorController::Condition& c) const;
  void TryTransitions(int index);

  std::vector<Layer> layers_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  std::map<std::string, bool> bools_;
  std::set<std::string> triggers_;
};

}  // namespace eng
