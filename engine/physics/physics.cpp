#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/object.h"

namespace eng {

namespace {
// Never destroyed: colliders of a scene torn down at exit still unregister.
std::vector<BoxCollider*>& Registry() {
  static auto* all = new std::vector<BoxCollider*>();
  return *all;
}
constexpr float kInside = 1e-5f;  // origin this close inside a face counts as outside
}  // namespace

BoxCollider::BoxCollider() {
  Registry().push_back(this);
}
BoxCollider::BoxCollider(const Vec3& c, const Vec3& s) : center(c), size(s) {
  Registry().push_back(this);
}
BoxCollider::BoxCollider(const BoxCollider& o)
    : Component(o), center(o.center), size(o.size), isTrigger(o.isTrigger) {
  Registry().push_back(this);
}
BoxCollider::~BoxCollider() {
  std::erase(Registry(), this);
}

const std::vector<BoxCollider*>& Physics::colliders() {
  return Registry();
}

float Physics::IntersectBox(const BoxCollider& box, const Vec3& origin, const Vec3& dir,
                            float maxDistance, Vec3* normalOut) {
  const Object* o = box.object();
  // Work in the box's frame, without scale, so distances stay world distances.
  const Quat rot = o->rotation();
  const Quat inv = glm::inverse(rot);
  const Vec3 scale = glm::abs(o->lossyScale());
  const Vec3 centerWorld = o->TransformPoint(box.center);
  const Vec3 half = glm::abs(box.size) * scale * 0.5f;
  const Vec3 lo = inv * (origin - centerWorld);
  const Vec3 ld = inv * dir;

  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(lo[i]) >= half[i] - kInside) inside = false;
  }
  if (inside) return -1;

  float tmin = 0, tmax = maxDistance;
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(ld[i]) < 1e-9f) {
      if (lo[i] < -half[i] || lo[i] > half[i]) return -1;  // parallel and outside the slab
      continue;
    }
    float t1 = (-half[i] - lo[i]) / ld[i];
    float t2 = (half[i] - lo[i]) / ld[i];
    float s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      sign = s;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return -1;
  }
  if (axis < 0) {
    // The origin lies on the box's surface: a hit at distance 0 when the ray enters.
    for (int i = 0; i < 3; ++i) {
      if (std::abs(std::abs(lo[i]) - half[i]) <= kInside && lo[i] * ld[i] < 0) {
        axis = i;
        sign = lo[i] > 0 ? 1.0f : -1.0f;
      }
    }
    if (axis < 0) return -1;
  }
  if (normalOut) {
    Vec3 n(0);
    n[axis] = sign;
    *normalOut = rot * n;
  }
  return tmin;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance, bool hitTriggers) {
  std::vector<RaycastHit> hits;
  const float len = glm::length(direction);
  if (len < 1e-9f) return hits;
  const Vec3 dir = direction / len;
  for (BoxCollider* c : Registry()) {
    if (!c->isActiveAndEnabled() || (c->isTrigger && !hitTriggers)) continue;
    Vec3 n;
    const float t = IntersectBox(*c, origin, dir, maxDistance, &n);
    if (t < 0) continue;
    hits.push_back({c->object(), c, origin + dir * t, n, t});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      bool hitTriggers) {
  const float len = glm::length(direction);
  if (len < 1e-9f) return false;
  const Vec3 dir = direction / len;
  float best = std::numeric_limits<float>::max();
  bool found = false;
  for (BoxCollider* c : Registry()) {
    if (!c->isActiveAndEnabled() || (c->isTrigger && !hitTriggers)) continue;
    Vec3 n;
    const float t = IntersectBox(*c, origin, dir, maxDistance, &n);
    if (t < 0 || t >= best) continue;
    best = t;
    hit = {c->object(), c, origin + dir * t, n, t};
    found = true;
  }
  return found;
}

}  // namespace eng
