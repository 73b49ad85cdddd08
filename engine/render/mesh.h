// Mesh data (positions, normals, vertex colours, uvs, triangles in material
// slots) and the MeshFilter component that holds one on an object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

struct Bounds {
  Vec3 min{0, 0, 0}, max{0, 0, 0};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color> colors;  // one per vertex; empty means white
  std::vector<Vec2> uvs;
  // Triangles (vertex indices) per material slot; slot i is drawn with material i.
  std::vector<std::vector<uint32_t>> submeshes;
  Bounds bounds;
  uint64_t version = 0;  // bumped by every change the renderer must upload

  void RecalculateBounds();
  void RecalculateNormals();
  void MarkChanged() { ++version; }
};

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : shared_(std::move(mesh)) {}
  // A copy shares the mesh until it paints its own.
  MeshFilter(const MeshFilter& o) : Component(o), shared_(o.shared_) {}
  // The mesh shared with other filters (templates share their meshes).
  const std::shared_ptr<Mesh>& sharedMesh() const { return shared_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    shared_ = std::move(mesh);
    own_ = false;
  }
  // This filter's own instance: copied from the shared mesh on first use, so
  // painting one object leaves the others alone.
  Mesh* mesh();

 private:
  std::shared_ptr<Mesh> shared_;
  bool own_ = false;
};

}  // namespace eng
