/*
 * Keeps a scene's objects and components and drives them frame by frame. Engine::Step advances the
 * clock, then runs pending starts, updates, due routines and frame hooks, and only then frees what
 * was destroyed and switches to a requested scene. Objects own their components; the scene's
 * component lists and name index hold plain pointers, so ProcessDestroyed clears those before it
 * frees anything. Objects and components draw their sequence numbers from one counter, which gives
 * creation order.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  tearingDown_ = true;
  routines_.Clear();
  // Live components get OnDisable before the first OnDestroy runs, and objects are freed last, so
  // these callbacks can still reach other components.
  for (Component* c : components_) {
    if (c->live_) {
      c->live_ = false;
      c->OnDisable();
    }
  }
  for (Component* c : components_) c->OnDestroy();
  routines_.Clear();  // routines started by OnDestroy
  components_.clear();
  objects_.clear();
}

Object* Scene::NewObject(std::string name) {
  auto o = std::unique_ptr<Object>(new Object());
  o->name_ = std::move(name);
  o->scene_ = this;
  o->sequence_ = nextSequence_++;
  byName_[o->name_].push_back(o.get());
  objects_.push_back(std::move(o));
  return objects_.back().get();
}

void Scene::Register(Component* c) {
  c->sequence_ = nextSequence_++;
  components_.push_back(c);
  pendingStarts_.Add(c);
}

// Sleeping components are dropped from both lists after a walk, so one that wakes has to be put
// back: into the start queue if it has not started, else among the updaters.
void Scene::Wake(Component* c) {
  if (c->destroyed_) return;
  if (!c->started_) {
    pendingStarts_.Add(c);
  } else if (Updates(c)) {
    updaters_.Add(c);
  }
}

void Scene::Renamed(Object* o, const std::string& oldName) {
  if (auto it = byName_.find(oldName); it != byName_.end()) {
    std::erase(it->second, o);
    if (it->second.empty()) byName_.erase(it);
  }
  std::vector<Object*>& list = byName_[o->name_];
  // Keeps the list in creation order, so FindObject returns the oldest match: sequence 5 goes
  // between 3 and 9.
  auto at = std::upper_bound(list.begin(), list.end(), o, [](const Object* a, const Object* b) {
    return a->sequence_ < b->sequence_;
  });
  list.insert(at, o);
}

Object* Scene::Find(std::string_view name) {
  return Engine::scene().FindObject(name);
}

Object* Scene::FindObject(std::string_view name, bool includeInactive) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (Object* o : it->second) {
    if (o->destroyed_) continue;
    if (includeInactive || o->activeInHierarchy_) return o;
  }
  return nullptr;
}

std::vector<Object*> Scene::FindObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
  }
  return out;
}

std::vector<Object*> Scene::roots() const {
  std::vector<Object*> out;
  for (const auto& o : objects_) {
    if (!o->parent_ && !o->destroyed_) out.push_back(o.get());
  }
  return out;
}

namespace {
bool Asleep(const Component* c) {
  return c->isDestroyed() || !c->enabled() || !c->object()->activeInHierarchy();
}
}  // namespace

void Scene::RunStarts() {
  if (pendingStarts_.empty()) return;
  // Components created during this phase wait a frame.
  pendingStarts_.Walk(nextSequence_, [this](Component* c) {
    if (c->started_ || Asleep(c)) return;
    // Set before Start, so a Start that steps frames itself does not start the component twice.
    // Joining updaters_ here allows a first Update in this same frame.
    c->started_ = true;
    if (Updates(c)) updaters_.Add(c);
    c->Start();
  });
  pendingStarts_.RemoveIf([](const Component* c) { return c->started_ || Asleep(c); });
}

bool Scene::Updates(const Component* c) {
  return c->updates_ && (!c->looksOnly_ || Engine::drawn());
}

void Scene::RunUpdates() {
  const bool drawn = Engine::drawn();
  // The updater list is built for one drawing state. When drawing begins, looksOnly_ components
  // must be gathered from the whole scene, since Updates kept them out; when it ends they are
  // removed.
  if (drawn != walkedDrawn_) {
    walkedDrawn_ = drawn;
    if (drawn) {
      for (Component* c : components_) {
        if (c->looksOnly_ && c->started_ && c->updates_ && !Asleep(c)) updaters_.Add(c);
      }
    } else {
      updaters_.RemoveIf([](const Component* c) { return c->looksOnly_; });
    }
  }
  updaters_.Walk(nextSequence_, [drawn](Component* c) {
    if (!Asleep(c) && (drawn || !c->looksOnly_)) c->Update();
  });
  updaters_.RemoveIf(Asleep);
}

// Children go first, so a component's OnDestroy runs after those of its object's descendants.
// Nothing is freed here; ProcessDestroyed does that once its lists no longer point at the objects.
void Scene::DestroyNow(Object* o) {
  for (Object* ch : o->children_) DestroyNow(ch);
  for (auto& c : o->components_) {
    routines_.KillOwner(c.get());
    if (c->live_) {
      c->live_ = false;
      c->OnDisable();
    }
    c->OnDestroy();
  }
}

void Scene::ProcessDestroyed() {
  // OnDestroy may destroy more; loop until nothing is pending.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    // Takes the batch out first: whatever the callbacks destroy lands in the emptied lists and
    // gets the next pass.
    std::vector<Object*> objs;
    objs.swap(pendingObjects_);
    std::vector<Component*> comps;
    comps.swap(pendingComponents_);
    for (Component* c : comps) {
      if (c->object_->destroyed_) continue;  // goes with its object
      routines_.KillOwner(c);
      if (c->live_) {
        c->live_ = false;
        c->OnDisable();
      }
      c->OnDestroy();
    }
    std::unordered_set<const Object*> gone;
    for (Object* o : objs) {
      DestroyNow(o);
      if (o->parent_) std::erase(o->parent_->children_, o);
      o->parent_ = nullptr;
      o->MarkWorldDirty();
      o->RefreshActiveInHierarchy();
      std::vector<Object*> stack{o};
      while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        gone.insert(x);
        for (Object* ch : x->children_) stack.push_back(ch);
      }
    }
    // Has to come before the objects are freed, as it reads their names. The find is unchecked and
    // relies on each object being listed under its current name.
    for (const Object* x : gone) {
      auto it = byName_.find(x->name_);
      std::erase(it->second, x);
      if (it->second.empty()) byName_.erase(it);
    }
    std::erase_if(components_, [&](Component* c) {
      // A destroyed component whose object is marked but not in gone stays listed, as that object
      // awaits a later pass.
      return c->destroyed_ && (gone.count(c->object_) || !c->object_->destroyed_);
    });
    const auto freed = [&](const Component* c) { return c->destroyed_ || gone.count(c->object_); };
    pendingStarts_.RemoveIf(freed);
    updaters_.RemoveIf(freed);
    for (Component* c : comps) {
      if (c->object_->destroyed_) continue;
      // Read before the erase, which frees c.
      Object* o = c->object_;
      std::erase_if(o->components_, [&](const auto& p) { return p.get() == c; });
      o->lookups_.clear();
    }
    std::erase_if(objects_, [&](const auto& p) { return gone.count(p.get()) > 0; });
  }
}

namespace {
struct EngineState {
  std::unique_ptr<Scene> scene;
  std::map<std::string, Engine::SceneBuilder> builders;
  std::string pending;
  std::vector<std::function<void()>> frameHooks;
  int stepDepth = 0;
  double nestedSeconds = 0;
};
// Built on the first call, so scenes can be registered during static initialisation.
EngineState& State() {
  static EngineState s;
  return s;
}
}  // namespace

Scene& Engine::scene() {
  auto& s = State();
  if (!s.scene) s.scene = std::make_unique<Scene>("untitled");
  return *s.scene;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  State().builders[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) {
  return State().builders.count(name) > 0;
}

void Engine::LoadScene(const std::string& name) {
  State().pending = name;
}

const std::string& Engine::pendingScene() {
  return State().pending;
}

bool Engine::LoadSceneNow(const std::string& name) {
  auto& s = State();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) {
    Log::Error("scene \"" + name + "\" is not registered");
    return false;
  }
  // The old scene's objects and routines end here; the new one is current
  // already, so anything its teardown creates lands in the new scene.
  std::unique_ptr<Scene> old = std::move(s.scene);
  s.scene = std::make_unique<Scene>(name);
  old.reset();
  it->second();
  return true;
}

void Engine::Step(float unscaledDelta) {
  auto& s = State();
  ++s.stepDepth;
  // A hook that steps 3 frames of 0.02 adds 0.06; the outer frame adds nothing.
  if (s.stepDepth > 1) s.nestedSeconds += unscaledDelta;
  Time::BeginFrame(unscaledDelta);
  Scene& sc = scene();
  sc.RunStarts();
  sc.RunUpdates();
  sc.routines().ResumeDue();
  // By index and by copy: a hook may step frames itself, and a hook may be
  // added meanwhile.
  for (size_t i = 0; i < s.frameHooks.size(); ++i) {
    const std::function<void()> hook = s.frameHooks[i];
    hook();
  }
  --s.stepDepth;
  sc.ProcessDestroyed();
  if (!s.pending.empty()) {
    std::string name;
    // Emptied before loading, so a LoadScene made by the teardown or the builder is kept for the
    // next Step.
    name.swap(s.pending);
    LoadSceneNow(name);
  }
}

void Engine::StepFixed() {
  Step(Time::FixedFrameTime());
}

void Engine::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) StepFixed();
}

void Engine::AddFrameHook(std::function<void()> hook) {
  State().frameHooks.push_back(std::move(hook));
}

bool Engine::InNestedStep() {
  return State().stepDepth > 1;
}

double Engine::NestedSeconds() {
  return State().nestedSeconds;
}

void Engine::Reset() {
  auto& s = State();
  // Moved out first: teardown that calls scene() gets a fresh scene instead of the dying one, and
  // the second reset drops it. Builders and frame hooks are kept.
  std::unique_ptr<Scene> old = std::move(s.scene);
  old.reset();
  s.scene.reset();
  s.pending.clear();
  s.nestedSeconds = 0;
  Time::Reset();
}

}  // namespace eng
