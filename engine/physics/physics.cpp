/*
 * Answers ray casts against box colliders in three stages: the direction is normalised, the grid
 * picks candidate boxes, and each enabled candidate goes through the slab test in IntersectBox.
 * Nearest keeps the closest hit for Raycast, and AllHits sorts the whole set for RaycastAll.
 * Colliders register with the grid in their constructors, leave it in the destructor and are
 * marked stale by the setters, so the grid's picture follows them. With the cross-check on, each
 * query that reaches the grid is repeated over all colliders and the outcome is counted in
 * file-level state.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/colliderGrid.h"

namespace eng {

namespace {
constexpr float kInside = 1e-5f;  // origin this close inside a face counts as outside

Physics::CrossCheck crossCheckCounts;
bool crossCheckOn = false;
}  // namespace

BoxCollider::BoxCollider() {
  ColliderGrid::Get().Add(this);
}
BoxCollider::BoxCollider(const Vec3& c, const Vec3& s) : center_(c), size_(s) {
  ColliderGrid::Get().Add(this);
}
// The grid's own fields (serial_, filed_, staleSlot_ and the rest) are left at their defaults
// rather than copied, so the copy enters the grid as a new collider.
BoxCollider::BoxCollider(const BoxCollider& o)
    : Component(o), isTrigger(o.isTrigger), center_(o.center_), size_(o.size_) {
  ColliderGrid::Get().Add(this);
}
// The grid holds raw pointers, so the collider must leave it before its memory goes.
BoxCollider::~BoxCollider() {
  ColliderGrid::Get().Remove(this);
}

// The grid files by world bounds, so a change of centre or size that skipped MarkStale would leave
// the collider in its old cells.
void BoxCollider::SetCenter(const Vec3& c) {
  center_ = c;
  ColliderGrid::Get().MarkStale(this);
}

void BoxCollider::SetSize(const Vec3& s) {
  size_ = s;
  ColliderGrid::Get().MarkStale(this);
}

const std::vector<BoxCollider*>& Physics::colliders() {
  return ColliderGrid::Get().all();
}

void Physics::SetCrossCheck(bool on) {
  crossCheckOn = on;
  crossCheckCounts = {};
}

const Physics::CrossCheck& Physics::crossCheck() {
  return crossCheckCounts;
}

float Physics::IntersectBox(const BoxCollider& box, const Vec3& origin, const Vec3& dir,
                            float maxDistance, Vec3* normalOut) {
  const Object* o = box.object();
  // Work in the box's frame, without scale, so distances stay world distances.
  const Quat rot = o->rotation();
  const Quat inv = glm::inverse(rot);
  const Vec3 scale = glm::abs(o->lossyScale());
  const Vec3 centerWorld = o->TransformPoint(box.center());
  const Vec3 half = glm::abs(box.size()) * scale * 0.5f;
  const Vec3 lo = inv * (origin - centerWorld);
  const Vec3 ld = inv * dir;

  // Inside means deeper than kInside on all three axes. A box with zero size on one axis therefore
  // never contains the origin.
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(lo[i]) >= half[i] - kInside) inside = false;
  }
  if (inside) return -1;

  // The interval starts as the ray itself: faces behind the origin cannot raise tmin above 0, and
  // a box beyond maxDistance ends with tmin > tmax.
  float tmin = 0, tmax = maxDistance;
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 3; ++i) {
    // Dividing by such a small component would give useless distances. Within the slab, this axis
    // puts no limit on the ray.
    if (std::abs(ld[i]) < 1e-9f) {
      if (lo[i] < -half[i] || lo[i] > half[i]) return -1;  // parallel and outside the slab
      continue;
    }
    float t1 = (-half[i] - lo[i]) / ld[i];
    float t2 = (half[i] - lo[i]) / ld[i];
    // The ray enters through the low face, whose outward normal is negative, unless the swap below
    // shows that it travels towards the negative side.
    float s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    // The strict comparison lets the lower axis keep the normal when a ray meets an edge exactly.
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      sign = s;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return -1;
  }
  // No entry face lies ahead of the origin. With half 0.5, lo.z = -0.5 and ld.z = 1, t1 is 0 and
  // does not exceed tmin, so the loop below finds the face and the hit is at 0. A ray leaving the
  // surface has lo * ld >= 0 there and misses.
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

namespace {

bool Skipped(const BoxCollider* c, bool hitTriggers) {
  return !c->isActiveAndEnabled() || (c->isTrigger && !hitTriggers);
}

// The colliders a ray along the unit `dir` may hit within maxDistance, in
// creation order: the grid's pick, or every collider for a ray it cannot serve.
const std::vector<BoxCollider*>& Candidates(const Vec3& origin, const Vec3& dir,
                                            float maxDistance) {
  // Reused between queries to save allocations; the returned reference holds only until the next
  // call. The cross-check walks colliders() instead, so it does not disturb this list.
  static std::vector<BoxCollider*> picked;
  // A negative distance shrinks the region to the origin point; IntersectBox then rejects the
  // boxes itself.
  const Vec3 end = origin + dir * std::max(maxDistance, 0.0f);
  ColliderGrid& grid = ColliderGrid::Get();
  if (grid.Gather(glm::min(origin, end), glm::max(origin, end), picked)) return picked;
  return grid.all();
}

bool Nearest(const std::vector<BoxCollider*>& boxes, const Vec3& origin, const Vec3& dir,
             float maxDistance, RaycastHit& hit, bool hitTriggers) {
  float best = std::numeric_limits<float>::max();
  bool found = false;
  for (BoxCollider* c : boxes) {
    if (Skipped(c, hitTriggers)) continue;
    Vec3 n;
    const float t = Physics::IntersectBox(*c, origin, dir, maxDistance, &n);
    // On equal distances the first box in the list wins, which is why candidates must keep
    // creation order.
    if (t < 0 || t >= best) continue;
    best = t;
    hit = {c->object(), c, origin + dir * t, n, t};
    found = true;
  }
  return found;
}

std::vector<RaycastHit> AllHits(const std::vector<BoxCollider*>& boxes, const Vec3& origin,
                                const Vec3& dir, float maxDistance, bool hitTriggers) {
  std::vector<RaycastHit> hits;
  for (BoxCollider* c : boxes) {
    if (Skipped(c, hitTriggers)) continue;
    Vec3 n;
    const float t = Physics::IntersectBox(*c, origin, dir, maxDistance, &n);
    if (t < 0) continue;
    hits.push_back({c->object(), c, origin + dir * t, n, t});
  }
  // A stable sort leaves hits at equal distance in creation order, so both candidate lists give
  // the same sequence.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

// Stricter than ==: 0.0 and -0.0 differ, while a NaN matches an identical NaN.
bool SameBits(const Vec3& a, const Vec3& b) {
  return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}

bool SameHit(const RaycastHit& a, const RaycastHit& b) {
  return a.collider == b.collider && a.object == b.object && SameBits(a.point, b.point) &&
         SameBits(a.normal, b.normal) && std::memcmp(&a.distance, &b.distance, sizeof(float)) == 0;
}

void CountCheck(bool same, const Vec3& origin, const Vec3& dir, float maxDistance) {
  ++crossCheckCounts.queries;
  if (same) return;
  // Only the first ten mismatches are logged, but the count goes on.
  if (crossCheckCounts.mismatches++ < 10) {
    Log::Error("ray cast index disagrees with the test of every box: origin (" +
               std::to_string(origin.x) + ", " + std::to_string(origin.y) + ", " +
               std::to_string(origin.z) + ") direction (" + std::to_string(dir.x) + ", " +
               std::to_string(dir.y) + ", " + std::to_string(dir.z) + ") distance " +
               std::to_string(maxDistance));
  }
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance, bool hitTriggers) {
  const float len = glm::length(direction);
  // A direction with almost no length cannot be normalised, so it hits nothing and is not counted
  // by the cross-check.
  if (len < 1e-9f) return {};
  const Vec3 dir = direction / len;
  std::vector<RaycastHit> hits =
      AllHits(Candidates(origin, dir, maxDistance), origin, dir, maxDistance, hitTriggers);
  if (crossCheckOn) {
    const std::vector<RaycastHit> every =
        AllHits(colliders(), origin, dir, maxDistance, hitTriggers);
    bool same = every.size() == hits.size();
    for (size_t i = 0; same && i < hits.size(); ++i) same = SameHit(hits[i], every[i]);
    CountCheck(same, origin, dir, maxDistance);
  }
  return hits;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      bool hitTriggers) {
  const float len = glm::length(direction);
  if (len < 1e-9f) return false;
  const Vec3 dir = direction / len;
  // A local result keeps the caller's `hit` untouched on a miss.
  RaycastHit got;
  const bool found =
      Nearest(Candidates(origin, dir, maxDistance), origin, dir, maxDistance, got, hitTriggers);
  if (crossCheckOn) {
    RaycastHit every;
    const bool foundEvery = Nearest(colliders(), origin, dir, maxDistance, every, hitTriggers);
    // When both searches miss there are no hits to compare, and the query counts as equal.
    CountCheck(found == foundEvery && (!found || SameHit(got, every)), origin, dir, maxDistance);
  }
  if (found) hit = got;
  return found;
}

}  // namespace eng
