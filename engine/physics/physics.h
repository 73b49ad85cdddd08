// Box colliders and ray casts. Rays use an explicit slab test in each box's
// local frame, so rotated and scaled boxes are exact. A cell grid
// (colliderGrid.h) picks the boxes a ray may meet; the answer is the one a
// test of every box gives, which SetCrossCheck verifies on every query.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Object;

class BoxCollider : public Component {
 public:
  BoxCollider();
  BoxCollider(const Vec3& center, const Vec3& size);
  BoxCollider(const BoxCollider& o);
  ~BoxCollider() override;

  const Vec3& center() const { return center_; }
  const Vec3& size() const { return size_; }
  void SetCenter(const Vec3& center);
  void SetSize(const Vec3& size);
  bool isTrigger = false;  // triggers are skipped by ray casts unless asked for

 private:
  friend class ColliderGrid;
  Vec3 center_{0, 0, 0};
  Vec3 size_{1, 1, 1};
  // Kept by ColliderGrid.
  uint64_t serial_ = 0;  // creation order
  glm::ivec3 cellLo_{0}, cellHi_{-1};
  bool filed_ = false;
  bool large_ = false;
  int staleSlot_ = -1;
  uint64_t stamp_ = 0;
};

struct RaycastHit {
  Object* object = nullptr;
  BoxCollider* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
};

class Physics {
 public:
  // Nearest enabled collider of an active object along the ray within
  // maxDistance. A collider containing the origin is not hit.
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      bool hitTriggers = false);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance, bool hitTriggers = false);
  // Distance along the ray to one box, or a negative value when it misses.
  static float IntersectBox(const BoxCollider& box, const Vec3& origin, const Vec3& dir,
                            float maxDistance, Vec3* normal = nullptr);
  static const std::vector<BoxCollider*>& colliders();

  // Debug switch: every query also tests every box and compares the answers
  // (collider, distance, point and normal, bit for bit).
  struct CrossCheck {
    uint64_t queries = 0;
    uint64_t mismatches = 0;
  };
  static void SetCrossCheck(bool on);  // also clears the counts
  static const CrossCheck& crossCheck();
};

}  // namespace eng
