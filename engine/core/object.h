// Named scene object: tag, active flag, transform, ordered children, components.
// Objects belong to a Scene; Destroy takes effect at the end of the frame.
// The world transform and the active-in-hierarchy flag are cached: a change of
// the local transform or of the parent marks the subtree dirty, and the cache
// is rebuilt with the same arithmetic as the plain computation on next use.
#pragma once

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Scene;

class Object {
 public:
  // Creates an object in the current scene, as the last child of `parent`.
  static Object* Create(std::string name, Object* parent = nullptr);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool isDestroyed() const { return destroyed_; }
  Scene* scene() const { return scene_; }
  uint64_t sequence() const { return sequence_; }

  // Transform, local.
  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p) { Store(localPosition_, p); }
  const Quat& localRotation() const { return localRotation_; }
  // A unit quaternion is kept bit for bit, so a pose put back reads as it was.
  void SetLocalRotation(const Quat& q) {
    Store(localRotation_, std::abs(glm::dot(q, q) - 1.0f) < 1e-6f ? q : glm::normalize(q));
  }
  Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vec3& e) { Store(localRotation_, EulerToQuat(e)); }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s) { Store(localScale_, s); }

  // Transform, world.
  Vec3 position() const { return World().position; }
  void SetPosition(const Vec3& p);
  Quat rotation() const { return World().rotation; }
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  void SetEulerAngles(const Vec3& e) { SetRotation(EulerToQuat(e)); }
  Vec3 lossyScale() const { return World().scale; }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  void LookAt(const Vec3& target, const Vec3& worldUp = kUp);
  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
  // Rotates by Euler degrees about the object's own axes.
  void Rotate(const Vec3& eulerDegrees) {
    SetLocalRotation(localRotation_ * EulerToQuat(eulerDegrees));
  }
  Mat4 localToWorld() const { return World().matrix; }
  Mat4 worldToLocal() const;
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }

  // Calls `observer` whenever the world transform of an object marked with
  // SetMoveObserved goes stale (a local change here or above, a new parent).
  static void SetMoveObserver(void (*observer)(Object*));
  void SetMoveObserved(bool on) { moveObserved_ = on; }

  // Hierarchy.
  Object* parent() const { return parent_; }
  // Moves under `parent` (nullptr: scene root). With worldPositionStays the
  // world position, rotation and scale are kept; otherwise the local values.
  void SetParent(Object* parent, bool worldPositionStays = true);
  const std::vector<Object*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Object* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  Object* root();
  bool IsChildOf(const Object* ancestor) const;
  // Child by path of names, "model/plate"; inactive children are found too.
  Object* FindChild(std::string_view path) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend Object* Instantiate(const Object& original, Object* parent);
  friend void Destroy(Object* object);
  friend void Destroy(Component* component);
  Object();
  Component* Attach(std::unique_ptr<Component> c);
  void DeliverActivation(bool becameActive);
  // Recomputes the cached active-in-hierarchy flag here and, where it changed, below.
  void RefreshActiveInHierarchy();
  // Marks this subtree's world transforms stale. A stale object's descendants
  // are always stale too, so the walk stops at the first stale one.
  void MarkWorldDirty() {
    if (!worldDirty_) MarkSubtreeDirty();
  }
  void MarkSubtreeDirty();
  // Sets a local value; the same bits again (an animation holding still) keep
  // the caches.
  template <class V>
  void Store(V& field, const V& value) {
    if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
    field = value;
    MarkWorldDirty();
  }

  struct WorldTransform {
    Vec3 position{0, 0, 0};
    Mat4 matrix{1.0f};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
  };
  const WorldTransform& World() const {
    if (worldDirty_) RebuildWorld();
    return world_;
  }
  void RebuildWorld() const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  mutable bool worldDirty_ = true;
  mutable bool inverseDirty_ = true;
  bool moveObserved_ = false;
  Scene* scene_ = nullptr;
  uint64_t sequence_ = 0;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable WorldTransform world_;
  mutable Mat4 worldToLocal_{1.0f};

  // GetComponent's answers by type, forgotten when a component is added or
  // destroyed here.
  struct Lookup {
    const std::type_info* type;
    void* found;
  };
  static constexpr size_t kMaxLookups = 16;
  mutable std::vector<Lookup> lookups_;
};

// Marks for destruction at the end of the frame (with all children).
void Destroy(Object* object);
void Destroy(Component* component);
// Copies `original`'s subtree with its components under `parent`.
Object* Instantiate(const Object& original, Object* parent = nullptr);
// True while `object` exists and is not marked for destruction.
bool IsAlive(const Object* object);
// Changes whenever an object is made or freed: while it stands still, what
// IsAlive found for a pointer holds, but for objects marked for destruction since.
uint64_t LiveObjectsVersion();

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  c->updates_ = !kKeepsEmptyUpdate<T>;
  if constexpr (std::is_copy_constructible_v<T>) {
    c->cloner_ = [](const Component& src) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(src));
    };
  }
  return static_cast<T*>(Attach(std::move(c)));
}

template <class T>
T* Object::GetComponent() const {
  const std::type_info* type = &typeid(T);
  for (const Lookup& l : lookups_) {
    if (l.type == type) return static_cast<T*>(l.found);
  }
  T* found = nullptr;
  for (const auto& c : components_) {
    if (c->isDestroyed()) continue;
    if ((found = dynamic_cast<T*>(c.get()))) break;
  }
  if (lookups_.size() == kMaxLookups) lookups_.clear();
  lookups_.push_back({type, found});
  return found;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->isDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Object* child : children_) {
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Object* child : children_) {
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* Object::GetComponentInParent() const {
  for (const Object* o = this; o; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

template <class T>
void CloneMap::Remap(T*& ref) const {
  if (!ref) return;
  if constexpr (std::is_base_of_v<Object, T>) {
    if (auto it = objects.find(ref); it != objects.end()) ref = it->second;
  } else {
    if (auto it = components.find(ref); it != components.end()) ref = static_cast<T*>(it->second);
  }
}

}  // namespace eng
