/*
 * Recomputes a mesh's bounds and normals from its positions and triangles, and gives a MeshFilter
 * its private copy when asked for an editable mesh.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace eng {

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    bounds = {};
  } else {
    bounds.min = bounds.max = positions[0];
    for (const Vec3& p : positions) {
      bounds.min = glm::min(bounds.min, p);
      bounds.max = glm::max(bounds.max, p);
    }
  }
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vec3(0));
  for (const auto& tris : submeshes) {
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      const Vec3& a = positions[tris[i]];
      const Vec3& b = positions[tris[i + 1]];
      const Vec3& c = positions[tris[i + 2]];
      // The cross product's length is twice the triangle's area, so larger faces weigh more in the
      // sum and zero-area ones add nothing.
      const Vec3 n = glm::cross(b - a, c - a);
      for (int k = 0; k < 3; ++k) normals[tris[i + k]] += n;
    }
  }
  for (Vec3& n : normals) {
    const float l = glm::length(n);
    // A vertex that no triangle uses has a zero sum and takes kUp, which avoids dividing by zero.
    n = l > 0 ? n / l : kUp;
  }
  MarkChanged();
}

Mesh* MeshFilter::mesh() {
  if (!shared_) shared_ = std::make_shared<Mesh>();
  if (!own_) {
    shared_ = std::make_shared<Mesh>(*shared_);
    own_ = true;
  }
  return shared_.get();
}

}  // namespace eng
