// What a terrain block knows of the 3 x 3 x 3 cells around it: which hold the
// same terrain (read through its placement point's neighbour links), which
// directions have any point at all, and the overhang shadow flags.
#pragma once

#include <glm/vec3.hpp>

class pointBase;

class terrainAround {
 public:
  enum dir { right = 0, left, up, down, forward, back };
  static constexpr int kDirCount = 6;

  // Neighbour points present in each direction (any kind).
  bool exists[kDirCount] = {};
  // The block itself has terrain somewhere above it.
  bool shadowed = false;
  // The connected neighbour in that direction has terrain above it.
  bool shadowedNeighbour[kDirCount] = {};

  // Same terrain at `offset` (each component -1, 0 or 1); the centre is true.
  bool Same(const glm::ivec3& offset) const;
  void SetSame(const glm::ivec3& offset, bool same);
  bool Connect(dir d) const { return Same(Offset(d)); }

  static glm::ivec3 Offset(dir d);
  // The direction along `axis` (0 x, 1 y, 2 z) toward `sign` (> 0 positive).
  static dir Dir(int axis, int sign);
  static pointBase* Neighbour(const pointBase& point, dir d);
  static bool IsConnect(const pointBase& point, dir d);

  // Walks the neighbour links from `owner` through same-terrain points only,
  // so a cell counts when a chain of equal neighbours reaches it.
  static terrainAround From(const pointBase& owner, bool ownShadow);

 private:
  static int Index(const glm::ivec3& o) { return (o.x + 1) * 9 + (o.y + 1) * 3 + (o.z + 1); }
  bool same_[27] = {false, false, false, false, false, false, false, false, false,
                    false, false, false, false, true,  false, false, false, false,
                    false, false, false, false, false, false, false, false, false};
};
