// Base of every behaviour placed on an Object.
//
// Lifecycle: Awake when the object is first active; OnEnable/OnDisable as the
// component becomes enabled and active or stops being so; Start once, on the
// first frame after creation while enabled and active, before its first Update;
// Update every frame while enabled and active; OnDestroy at the end of the frame
// in which it or its object was destroyed.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/routine.h"

namespace eng {

class Object;
class Component;
Object* Instantiate(const Object& original, Object* parent);
void Destroy(Object* object);
void Destroy(Component* component);

// Maps originals to copies while a subtree is instantiated.
class CloneMap {
 public:
  std::unordered_map<const Object*, Object*> objects;
  std::unordered_map<const Component*, Component*> components;
  // Rewrites a reference that points into the copied subtree; others stay.
  template <class T>
  void Remap(T*& ref) const;
};

// True when T keeps Component's empty Update (an override anywhere between
// them, even a private one, makes it false).
template <class T>
constexpr bool kKeepsEmptyUpdate = requires {
  { &T::Update } -> std::same_as<void (Component::*)()>;
};

class Component {
 public:
  Component() = default;
  Component(const Component& o)
      : enabled_(o.enabled_), updates_(o.updates_), looksOnly_(o.looksOnly_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // After Instantiate(object): fix references into the copied subtree.
  virtual void OnCloned(const CloneMap& map) {}

  Object* object() const { return object_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return destroyed_; }
  bool started() const { return started_; }
  uint64_t sequence() const { return sequence_; }
  // Its Update only changes how things look (nothing a rule reads): the
  // scene skips it while nothing is drawn (Engine::drawn). Routines still run.
  bool looksOnly() const { return looksOnly_; }
  void SetLooksOnly(bool on = true) { looksOnly_ = on; }

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle h);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle h) const;

  template <class T>
  T* GetComponent() const;

 private:
  friend class Object;
  friend class Scene;
  friend Object* Instantiate(const Object& original, Object* parent);
  friend void Destroy(Object* object);
  friend void Destroy(Component* component);
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable delivered, OnDisable not yet
  bool destroyed_ = false;
  bool updates_ = true;  // false when the class keeps the empty Update: the scene skips it
  bool looksOnly_ = false;
  uint64_t sequence_ = 0;
  std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
};

}  // namespace eng
