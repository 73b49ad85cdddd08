/*
 * Builds the map of connected cells around a placement point and converts between directions, axes
 * and cell offsets. From fills the per-direction flags first, then walks outward, taking links
 * from Neighbour and IsConnect and steps from Offset, and marks what it reaches through SetSame.
 * Offset, Dir and the per-direction arrays all rely on the order of the dir enum, so they must
 * change together.
 */
#include "blocks/terrain/terrainAround.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "stage/pointBase.h"

bool terrainAround::Same(const glm::ivec3& offset) const {
  return same_[Index(offset)];
}

void terrainAround::SetSame(const glm::ivec3& offset, bool same) {
  same_[Index(offset)] = same;
}

glm::ivec3 terrainAround::Offset(dir d) {
  static const glm::ivec3 offsets[kDirCount] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
  return offsets[d];
}

terrainAround::dir terrainAround::Dir(int axis, int sign) {
  // Each axis owns two consecutive enum values, positive first: axis 1 with sign -1 gives 1 * 2 +
  // 1 = 3, which is down. A sign of 0 counts as negative.
  return static_cast<dir>(axis * 2 + (sign > 0 ? 0 : 1));
}

pointBase* terrainAround::Neighbour(const pointBase& p, dir d) {
  switch (d) {
    case right:
      return p.pointBase_right;
    case left:
      return p.pointBase_left;
    case up:
      return p.pointBase_up;
    case down:
      return p.pointBase_down;
    case forward:
      return p.pointBase_forward;
    case back:
      return p.pointBase_back;
  }
  return nullptr;
}

bool terrainAround::IsConnect(const pointBase& p, dir d) {
  switch (d) {
    case right:
      return p.isConnect_right;
    case left:
      return p.isConnect_left;
    case up:
      return p.isConnect_up;
    case down:
      return p.isConnect_down;
    case forward:
      return p.isConnect_forward;
    case back:
      return p.isConnect_back;
  }
  return false;
}

terrainAround terrainAround::From(const pointBase& owner, bool ownShadow) {
  terrainAround a;
  a.shadowed = ownShadow;
  for (int d = 0; d < kDirCount; ++d) {
    const auto dd = static_cast<dir>(d);
    const pointBase* n = Neighbour(owner, dd);
    a.exists[d] = n != nullptr;
    a.shadowedNeighbour[d] = n && IsConnect(owner, dd) && n->isBlockBaseBakeShadowByStageBlock;
  }
  std::vector<std::pair<glm::ivec3, const pointBase*>> open{{glm::ivec3(0), &owner}};
  while (!open.empty()) {
    const auto [cell, point] = open.back();
    open.pop_back();
    for (int d = 0; d < kDirCount; ++d) {
      const auto dd = static_cast<dir>(d);
      const glm::ivec3 next = cell + Offset(dd);
      // This has to run before Same, because Index is only valid for components from -1 to 1.
      if (std::abs(next.x) > 1 || std::abs(next.y) > 1 || std::abs(next.z) > 1) continue;
      const pointBase* n = Neighbour(*point, dd);
      // The centre is true from the start and cells are marked before they are pushed, so no cell
      // is queued twice and the loop ends.
      if (!n || !IsConnect(*point, dd) || a.Same(next)) continue;
      a.SetSame(next, true);
      open.emplace_back(next, n);
    }
  }
  return a;
}
