// Every box collider, in creation order, and a grid of unit cells (centred on
// the integer cells of the stage) that says which colliders may meet a region,
// so a ray cast tests a few boxes instead of all of them.
//
// A collider is filed in each cell its world bounds meet; it is filed again
// when its object (or a parent) moves or its centre or size changes. Asked for
// a region, the grid answers a superset of the colliders whose boxes meet it,
// in creation order, so a query over that subset answers exactly as a query
// over all colliders (ties included).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class BoxCollider;
class Object;

class ColliderGrid {
 public:
  static ColliderGrid& Get();

  void Add(BoxCollider* c);
  void Remove(BoxCollider* c);
  // Files the collider again before the next query.
  void MarkStale(BoxCollider* c);
  // Every collider, in creation order.
  const std::vector<BoxCollider*>& all() const { return all_; }
  // The colliders that may meet the box [lo, hi], each once, in creation
  // order, into `out`; false when the box spans too many cells to be worth it.
  bool Gather(const Vec3& lo, const Vec3& hi, std::vector<BoxCollider*>& out);

 private:
  using Cell = glm::ivec3;
  static void ObjectMoved(Object* o);
  void Refresh();
  void File(BoxCollider* c);
  void Unfile(BoxCollider* c);
  static uint64_t Key(const Cell& cell);

  std::vector<BoxCollider*> all_;
  std::unordered_map<uint64_t, std::vector<BoxCollider*>> cells_;
  std::vector<BoxCollider*> large_;  // too many cells to file: always a candidate
  std::vector<BoxCollider*> stale_;  // null where a stale collider went away
  uint64_t nextSerial_ = 1;
  uint64_t stamp_ = 0;
};

}  // namespace eng
