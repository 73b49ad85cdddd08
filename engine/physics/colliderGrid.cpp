#include "engine/physics/colliderGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/physics.h"

namespace eng {

namespace {
// Cells are one unit wide and centred on integer coordinates, so a unit block
// fills one cell. A box is filed by its bounds shrunk by kShrink, a region is
// looked up grown by kGrow: any point within kGrow - kShrink of both (far more
// than the rounding of a slab test) lies in a cell they share.
constexpr float kShrink = 1e-3f;
constexpr float kGrow = 1e-2f;
// Beyond this the rounding of a float coordinate nears kGrow - kShrink.
constexpr float kMaxCoordinate = 4096.0f;
constexpr int64_t kMaxRegionCells = 128;
constexpr int64_t kMaxColliderCells = 512;

int CellOf(float x) {
  return static_cast<int>(std::floor(x + 0.5f));
}

bool Finite(const Vec3& v) {
  for (int i = 0; i < 3; ++i) {
    if (!(std::abs(v[i]) < kMaxCoordinate)) return false;
  }
  return true;
}

int64_t CellCount(const glm::ivec3& lo, const glm::ivec3& hi) {
  int64_t n = 1;
  for (int i = 0; i < 3; ++i) n *= std::max(0, hi[i] - lo[i] + 1);
  return n;
}
}  // namespace

ColliderGrid& ColliderGrid::Get() {
  // Never destroyed: colliders of a scene torn down at exit still unregister.
  static auto* grid = [] {
    Object::SetMoveObserver(&ColliderGrid::ObjectMoved);
    return new ColliderGrid();
  }();
  return *grid;
}

uint64_t ColliderGrid::Key(const Cell& cell) {
  const auto part = [](int v) { return static_cast<uint64_t>(v + (1 << 20)) & 0x1fffff; };
  return part(cell.x) << 42 | part(cell.y) << 21 | part(cell.z);
}

void ColliderGrid::Add(BoxCollider* c) {
  c->serial_ = nextSerial_++;
  all_.push_back(c);
  MarkStale(c);
}

void ColliderGrid::Remove(BoxCollider* c) {
  std::erase(all_, c);
  if (c->staleSlot_ >= 0) stale_[c->staleSlot_] = nullptr;
  c->staleSlot_ = -1;
  Unfile(c);
}

void ColliderGrid::MarkStale(BoxCollider* c) {
  if (c->staleSlot_ >= 0) return;
  c->staleSlot_ = static_cast<int>(stale_.size());
  stale_.push_back(c);
}

void ColliderGrid::ObjectMoved(Object* o) {
  for (const auto& component : o->components()) {
    if (auto* c = dynamic_cast<BoxCollider*>(component.get())) Get().MarkStale(c);
  }
}

void ColliderGrid::Refresh() {
  for (BoxCollider* c : stale_) {
    if (!c) continue;
    c->staleSlot_ = -1;
    Unfile(c);
    File(c);
  }
  stale_.clear();
}

void ColliderGrid::File(BoxCollider* c) {
  Object* o = c->object();
  if (!o) return;
  // Moves of the object or its parents file the collider again.
  o->SetMoveObserved(true);
  // The box as the slab test sees it: centre, rotation, scaled half size.
  const Vec3 center = o->TransformPoint(c->center());
  const Vec3 half = glm::abs(c->size()) * glm::abs(o->lossyScale()) * 0.5f;
  const glm::mat3 axes = glm::mat3_cast(o->rotation());
  Vec3 reach(0);
  for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i]) * half[i];
  reach = glm::max(reach - kShrink, Vec3(0));
  const Vec3 lo = center - reach, hi = center + reach;
  c->filed_ = true;
  if (!Finite(lo) || !Finite(hi)) {
    c->large_ = true;
  } else {
    c->cellLo_ = {CellOf(lo.x), CellOf(lo.y), CellOf(lo.z)};
    c->cellHi_ = {CellOf(hi.x), CellOf(hi.y), CellOf(hi.z)};
    c->large_ = CellCount(c->cellLo_, c->cellHi_) > kMaxColliderCells;
  }
  if (c->large_) {
    large_.push_back(c);
    return;
  }
  for (int x = c->cellLo_.x; x <= c->cellHi_.x; ++x) {
    for (int y = c->cellLo_.y; y <= c->cellHi_.y; ++y) {
      for (int z = c->cellLo_.z; z <= c->cellHi_.z; ++z) cells_[Key({x, y, z})].push_back(c);
    }
  }
}

void ColliderGrid::Unfile(BoxCollider* c) {
  if (!c->filed_) return;
  c->filed_ = false;
  if (c->large_) {
    std::erase(large_, c);
    return;
  }
  for (int x = c->cellLo_.x; x <= c->cellHi_.x; ++x) {
    for (int y = c->cellLo_.y; y <= c->cellHi_.y; ++y) {
      for (int z = c->cellLo_.z; z <= c->cellHi_.z; ++z) {
        auto it = cells_.find(Key({x, y, z}));
        if (it != cells_.end()) std::erase(it->second, c);
      }
    }
  }
}

bool ColliderGrid::Gather(const Vec3& regionLo, const Vec3& regionHi,
                          std::vector<BoxCollider*>& out) {
  out.clear();
  const Vec3 lo = regionLo - kGrow, hi = regionHi + kGrow;
  if (!Finite(lo) || !Finite(hi)) return false;
  const Cell a{CellOf(lo.x), CellOf(lo.y), CellOf(lo.z)};
  const Cell b{CellOf(hi.x), CellOf(hi.y), CellOf(hi.z)};
  if (CellCount(a, b) > kMaxRegionCells) return false;
  Refresh();
  ++stamp_;
  const auto take = [&](BoxCollider* c) {
    if (c->stamp_ == stamp_) return;
    c->stamp_ = stamp_;
    out.push_back(c);
  };
  for (BoxCollider* c : large_) take(c);
  for (int x = a.x; x <= b.x; ++x) {
    for (int y = a.y; y <= b.y; ++y) {
      for (int z = a.z; z <= b.z; ++z) {
        auto it = cells_.find(Key({x, y, z}));
        if (it == cells_.end()) continue;
        for (BoxCollider* c : it->second) take(c);
      }
    }
  }
  std::sort(out.begin(), out.end(),
            [](const BoxCollider* p, const BoxCollider* q) { return p->serial_ < q->serial_; });
  return true;
}

}  // namespace eng
