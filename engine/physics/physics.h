// Box colliders and ray casts. Rays use an explicit slab test in each box's
// local frame, so rotated and scaled boxes are exact.
#pragma once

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

  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
  bool isTrigger = false;  // triggers are skipped by ray casts unless asked for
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
};

}  // namespace eng
