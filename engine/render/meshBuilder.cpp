/*
 * Appends vertices in the current colour and triangles in the current slot to a caller's mesh.
 * Triangle and Quad add fresh vertices through Vertex, then Indices orients and stores the
 * triangles. Finish comes last, since appending updates neither the bounds nor the version.
 */
#include "engine/render/meshBuilder.h"

namespace eng {

MeshBuilder::MeshBuilder(Mesh& mesh, int slot) : mesh_(mesh), slot_(0) {
  SetSlot(slot);
}

void MeshBuilder::SetSlot(int slot) {
  slot_ = slot;
  if (mesh_.submeshes.size() <= static_cast<size_t>(slot)) mesh_.submeshes.resize(slot + 1);
}

uint32_t MeshBuilder::Vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
  // One push per array keeps the four in step, so a single index addresses the same vertex in
  // each.
  mesh_.positions.push_back(p);
  mesh_.normals.push_back(n);
  mesh_.colors.push_back(color_);
  mesh_.uvs.push_back(uv);
  return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::Indices(uint32_t a, uint32_t b, uint32_t c, const Vec3& normal) {
  const Vec3& pa = mesh_.positions[a];
  const Vec3 face = glm::cross(mesh_.positions[b] - pa, mesh_.positions[c] - pa);
  auto& tris = mesh_.submeshes[slot_];
  // Swapping two corners reverses the winding. A triangle with no area gives 0 and keeps its
  // order.
  if (glm::dot(face, normal) < 0) std::swap(b, c);
  tris.insert(tris.end(), {a, b, c});
}

void MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal) {
  const Vec3 n = glm::normalize(normal);
  Indices(Vertex(a, n), Vertex(b, n), Vertex(c, n), n);
}

void MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                       const Vec3& normal) {
  const Vec3 n = glm::normalize(normal);
  const uint32_t ia = Vertex(a, n, {0, 0}), ib = Vertex(b, n, {1, 0});
  const uint32_t ic = Vertex(c, n, {1, 1}), id = Vertex(d, n, {0, 1});
  Indices(ia, ib, ic, n);
  Indices(ia, ic, id, n);
}

void MeshBuilder::Finish() {
  mesh_.RecalculateBounds();
  mesh_.MarkChanged();
}

}  // namespace eng
