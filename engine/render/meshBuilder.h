// Appends triangles to a Mesh with outward winding fixed from the intended
// normal, so builders need not care about vertex order.
#pragma once

#include <cstdint>

#include "engine/render/mesh.h"

namespace eng {

class MeshBuilder {
 public:
  explicit MeshBuilder(Mesh& mesh, int slot = 0);

  void SetColor(const Color& c) { color_ = c; }
  void SetSlot(int slot);
  uint32_t Vertex(const Vec3& p, const Vec3& n, const Vec2& uv = Vec2(0));
  // Flat triangle and quad (a b c d around the edge) facing `normal`.
  void Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal);
  void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& normal);
  // Indices of existing vertices; flipped when they face away from `normal`.
  void Indices(uint32_t a, uint32_t b, uint32_t c, const Vec3& normal);
  void Finish();

 private:
  Mesh& mesh_;
  int slot_;
  Color color_{1, 1, 1, 1};
};

}  // namespace eng
