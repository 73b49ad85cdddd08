/*
 * Keeps the object tree: parent links, cached world transforms, effective activity and the
 * component callbacks that follow from it. A new parent or a move marks cached transforms dirty
 * down the subtree, and RebuildWorld combines the parent's transform with the local values. A
 * change of activity first refreshes the flags of the subtree, then delivers Awake, OnEnable and
 * OnDisable. Destroy marks its targets at once and queues them for the scene. Instantiate builds
 * its copy under an inactive holder and wakes it by moving it out.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace eng {

namespace {
// Never destroyed: objects of a scene torn down at exit still sign off.
std::unordered_set<const Object*>& LiveObjects() {
  static auto* live = new std::unordered_set<const Object*>();
  return *live;
}

void (*moveObserver)(Object*) = nullptr;
uint64_t liveObjectsVersion = 0;

}  // namespace

Object* Object::Create(std::string name, Object* parent) {
  Object* o = Engine::scene().NewObject(std::move(name));
  if (parent) o->SetParent(parent, false);
  return o;
}

Object::Object() {
  LiveObjects().insert(this);
  ++liveObjectsVersion;
}

Object::~Object() {
  LiveObjects().erase(this);
  ++liveObjectsVersion;
}

uint64_t LiveObjectsVersion() {
  return liveObjectsVersion;
}

// The set is searched by address before the object is read, so a pointer to an already deleted
// object is not dereferenced.
bool IsAlive(const Object* object) {
  return object && LiveObjects().count(object) && !object->isDestroyed();
}

void Object::SetName(std::string name) {
  if (name == name_) return;
  std::string old = std::move(name_);
  name_ = std::move(name);
  scene_->Renamed(this, old);
}

// Callbacks follow the effective state, not active_: switching on a child of an inactive parent
// changes active_ alone, and the child wakes later with its parent.
void Object::SetActive(bool active) {
  if (active == active_) return;
  const bool was = activeInHierarchy_;
  active_ = active;
  RefreshActiveInHierarchy();
  if (was != activeInHierarchy_) DeliverActivation(activeInHierarchy_);
}

// Sets flags without running callbacks, so the whole subtree is consistent before
// DeliverActivation starts. Where the result is unchanged the descent stops, since the children
// depend on nothing else above them.
void Object::RefreshActiveInHierarchy() {
  const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (Object* child : children_) child->RefreshActiveInHierarchy();
}

void Object::DeliverActivation(bool becameActive) {
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    if (becameActive) {
      // Awake runs once in a component's life, even when it is disabled; OnEnable also needs
      // enabled_. Both flags are set before their callbacks, so a nested call finds them already
      // delivered.
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (c->enabled_ && !c->live_) {
        c->live_ = true;
        c->OnEnable();
      }
      scene_->Wake(c.get());
    } else {
      if (c->live_) {
        c->live_ = false;
        c->OnDisable();
      }
      scene_->routines().KillOwner(c.get());
    }
  }
  for (Object* child : children_) {
    // A child with active_ off was inactive before and after, so its branch has nothing to
    // deliver.
    if (child->active_) child->DeliverActivation(becameActive);
  }
}

// Takes ownership. The component knows its object and is registered before Awake runs. On an
// inactive object no callback runs here; DeliverActivation makes up for it on activation.
Component* Object::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  lookups_.clear();
  scene_->Register(raw);
  if (activeInHierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
    // Awake may have disabled or destroyed the component, so both flags are read after it.
    if (raw->enabled_ && !raw->destroyed_) {
      raw->live_ = true;
      raw->OnEnable();
    }
  }
  return raw;
}

void Object::SetMoveObserver(void (*observer)(Object*)) {
  moveObserver = observer;
}

void Object::MarkSubtreeDirty() {
  worldDirty_ = true;
  inverseDirty_ = true;
  if (moveObserved_ && moveObserver) moveObserver(this);
  for (Object* child : children_) child->MarkWorldDirty();
}

// With an unrotated parent at (10,0,0) of scale 2, a local position (1,0,0) becomes world
// (12,0,0). The scale is a plain product per axis; the matrix alone carries the shear that a
// rotated child gets under an unevenly scaled parent.
void Object::RebuildWorld() const {
  const Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
  if (parent_) {
    const WorldTransform& p = parent_->World();
    world_.position = Vec3(p.matrix * Vec4(localPosition_, 1.0f));
    world_.matrix = p.matrix * local;
    world_.rotation = p.rotation * localRotation_;
    world_.scale = p.scale * localScale_;
  } else {
    world_.position = localPosition_;
    world_.matrix = local;
    world_.rotation = localRotation_;
    world_.scale = localScale_;
  }
  worldDirty_ = false;
}

Mat4 Object::worldToLocal() const {
  // Two flags are needed because RebuildWorld clears worldDirty_ alone: after a read of the world
  // matrix the inverse is still stale.
  if (worldDirty_ || inverseDirty_) {
    worldToLocal_ = glm::inverse(World().matrix);
    inverseDirty_ = false;
  }
  return worldToLocal_;
}

Vec3 Object::TransformPoint(const Vec3& p) const {
  return Vec3(localToWorld() * Vec4(p, 1.0f));
}

Vec3 Object::InverseTransformPoint(const Vec3& p) const {
  return Vec3(worldToLocal() * Vec4(p, 1.0f));
}

void Object::SetPosition(const Vec3& p) {
  Store(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Object::SetRotation(const Quat& q) {
  // World rotation is parent * local, so the local one is inverse(parent) * q.
  Store(localRotation_, glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q));
}

void Object::LookAt(const Vec3& target, const Vec3& worldUp) {
  const Vec3 d = target - position();
  if (glm::length(d) < 1e-6f) return;
  SetRotation(LookRotation(d, worldUp));
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so it also refuses an object as its own parent. It
  // runs before any link changes, which leaves the tree untouched on refusal.
  for (Object* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("SetParent: \"" + name_ + "\" cannot become a child of its own descendant");
      return;
    }
  }
  const bool was = activeInHierarchy_;
  // The world pose must be read before the links change, as it depends on the old parent.
  const Vec3 wp = position();
  const Quat wr = rotation();
  const Vec3 ws = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  MarkWorldDirty();
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // World scale 2 under a parent of scale 4 gives local 0.5; a zero parent axis gives 0 instead
    // of a division by zero.
    SetLocalScale(Vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0,
                       ps.z != 0 ? ws.z / ps.z : 0));
  }
  RefreshActiveInHierarchy();
  // Callbacks come last, so they see the final links, pose and flags.
  if (was != activeInHierarchy_) DeliverActivation(activeInHierarchy_);
}

Object* Object::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index];
}

int Object::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  std::erase(s, this);
  // The index counts among the siblings left after the removal: moving a to 2 in [a, b, c] gives
  // [b, c, a]. Values out of range land at the nearest end.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// An object counts as a child of itself.
bool Object::IsChildOf(const Object* ancestor) const {
  for (const Object* o = this; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

// Each part of "arm/hand" picks the first living child of that name, without trying a later
// namesake if the rest of the path fails. An empty path returns the object itself.
Object* Object::FindChild(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (Object* c : cur->children_) {
      if (!c->destroyed_ && c->name_ == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(cur);
}

void Destroy(Object* object) {
  if (!object || object->destroyed_) return;
  std::vector<Object*> stack{object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->destroyed_ = true;
    for (auto& c : o->components_) c->destroyed_ = true;
    o->lookups_.clear();
    for (Object* ch : o->children_) stack.push_back(ch);
  }
  // The root alone is queued; its descendants carry the mark and go with it.
  object->scene_->pendingObjects_.push_back(object);
}

void Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  component->destroyed_ = true;
  component->object_->lookups_.clear();
  component->object_->scene_->pendingComponents_.push_back(component);
}

namespace {
// Copies objects without their components, parents before children, and records each pair in map
// and order.
Object* CopyTree(const Object& src, Object* parent, CloneMap& map,
                 std::vector<std::pair<const Object*, Object*>>& order) {
  Object* o = Object::Create(src.name(), nullptr);
  o->SetActive(src.activeSelf());
  o->SetTag(src.tag());
  o->SetLayer(src.layer());
  o->SetLocalPosition(src.localPosition());
  o->SetLocalRotation(src.localRotation());
  o->SetLocalScale(src.localScale());
  if (parent) o->SetParent(parent, false);
  map.objects[&src] = o;
  order.emplace_back(&src, o);
  for (Object* child : src.children()) {
    if (!child->isDestroyed()) CopyTree(*child, o, map, order);
  }
  return o;
}
}  // namespace

Object* Instantiate(const Object& original, Object* parent) {
  // Build the tree inactive, so no component wakes before every reference is remapped.
  Object* holder = Object::Create("__instantiate", nullptr);
  holder->SetActive(false);
  CloneMap map;
  std::vector<std::pair<const Object*, Object*>> order;  // creation order, for determinism
  std::vector<Component*> copies;
  Object* copy = CopyTree(original, holder, map, order);
  for (auto& [src, dst] : order) {
    for (const auto& c : src->components()) {
      if (c->isDestroyed()) continue;
      if (!c->cloner_) {
        Log::Error("Instantiate: a component of \"" + src->name() + "\" cannot be copied");
        continue;
      }
      std::unique_ptr<Component> cc = c->cloner_(*c);
      // Component's copy constructor leaves cloner_ null, so without this line the copy could not
      // be copied in turn.
      cc->cloner_ = c->cloner_;
      Component* made = dst->Attach(std::move(cc));
      map.components[c.get()] = made;
      copies.push_back(made);
    }
  }
  // Runs after every component is copied, so a reference to one made later can be remapped too.
  for (Component* made : copies) made->OnCloned(map);
  // Leaving the inactive holder is what delivers Awake and OnEnable. It must precede
  // Destroy(holder), which would otherwise mark the copy as well.
  copy->SetParent(parent, false);
  Destroy(holder);
  if (!parent) {
    // Keep the original's world pose for a root copy.
    copy->SetPosition(original.position());
    copy->SetRotation(original.rotation());
  }
  return copy;
}

}  // namespace eng
