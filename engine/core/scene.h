// A scene: the objects, components and routines that live together, and the
// engine's frame loop over the one current scene.
//
// Frame order (docs/architecture.md): time advances; pending Starts in creation
// order; Updates in creation order; routines resumed; destruction; a requested
// scene load. Objects created during a phase get their Start next frame. The
// frame loop draws after the steps of a display frame (engine/platform/app.cpp).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/componentQueue.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // First active object of that name in the current scene, in creation order.
  static Object* Find(std::string_view name);
  // The component T on the object Find(objectName) answers, or null.
  template <class T>
  static T* FindComponentOn(std::string_view objectName);
  Object* FindObject(std::string_view name, bool includeInactive = false) const;
  std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindComponent() const;
  std::vector<Object*> roots() const;
  size_t objectCount() const { return objects_.size(); }
  RoutineScheduler& routines() { return routines_; }

  void RunStarts();
  void RunUpdates();
  void ProcessDestroyed();

 private:
  friend class Object;
  friend class Component;
  friend void Destroy(Object*);
  friend void Destroy(Component*);
  Object* NewObject(std::string name);
  void Register(Component* c);
  void DestroyNow(Object* o);
  void Renamed(Object* o, const std::string& oldName);
  // `c` may have become able to start or update (created, enabled, activated).
  void Wake(Component* c);
  // Whether a started `c` belongs in the Update walk.
  static bool Updates(const Component* c);

  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  std::string name_;
  std::vector<std::unique_ptr<Object>> objects_;  // creation order
  std::vector<Component*> components_;            // creation order
  // Objects by name, each list in creation order (destroyed ones until they go).
  std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>> byName_;
  // The Start and Update phases walk only these: the components that may
  // start (not started yet) or update (started, with an Update of their own)
  // and were enabled and active when last seen. Wake puts a component back.
  // Looks-only components leave the Update walk while nothing is drawn.
  ComponentQueue pendingStarts_;
  ComponentQueue updaters_;
  bool walkedDrawn_ = true;  // Engine::drawn() at the last Update walk
  std::vector<Object*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  RoutineScheduler routines_;
  uint64_t nextSequence_ = 1;
  bool tearingDown_ = false;
};

class Engine {
 public:
  using SceneBuilder = std::function<void()>;

  // The current scene; an empty "untitled" one until a scene is loaded.
  static Scene& scene();
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool HasScene(const std::string& name);
  // Replaces the current scene at the end of this frame.
  static void LoadScene(const std::string& name);
  // Replaces it now (start-up, tools, tests). False when the name is unknown.
  static bool LoadSceneNow(const std::string& name);
  static const std::string& pendingScene();

  // One frame of `unscaledDelta` seconds.
  static void Step(float unscaledDelta);
  // One frame of the fixed headless frame time.
  static void StepFixed();
  static void RunFrames(int frames);
  // Called every frame after the routines, before destruction (network polling).
  // Hooks are kept across Reset.
  static void AddFrameHook(std::function<void()> hook);
  // A frame stepped from inside another frame's hook (a search run on the
  // live scene); NestedSeconds adds up their time, which was no one's play.
  static bool InNestedStep();
  static double NestedSeconds();
  // Fresh empty scene and clock (tests).
  static void Reset();

  // Whether anything this process runs is ever drawn (on by default). Tools
  // that only play the rules turn it off: work that only changes how things
  // look is then skipped (Component::SetLooksOnly).
  static void SetDrawn(bool drawn) { drawn_ = drawn; }
  static bool drawn() { return drawn_; }

 private:
  static inline bool drawn_ = true;
};

template <class T>
T* Scene::FindComponentOn(std::string_view objectName) {
  Object* o = Find(objectName);
  return o ? o->GetComponent<T>() : nullptr;
}

template <class T>
T* Scene::FindComponent() const {
  for (Component* c : components_) {
    if (c->isDestroyed() || !c->object()->activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

}  // namespace eng
