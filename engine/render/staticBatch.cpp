/*
 * Bakes separate mesh renderers into shared meshes expressed in the root's own space. Combine
 * walks the renderers, finds or opens a batch for each submesh's material, and has Append copy the
 * transformed and tinted vertices into it. The result objects are created after the walk, and each
 * source renderer is disabled once its submeshes are copied.
 */
#include "engine/render/staticBatch.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/meshRenderer.h"

namespace eng {

namespace {

struct Batch {
  Material material;
  std::shared_ptr<Mesh> mesh;
};

Color Multiply(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void Append(Mesh& out, const Mesh& in, size_t submesh, const Mat4& m, const Color& tint) {
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling, where
  // m itself would tilt them.
  const Mat4 n = glm::transpose(glm::inverse(m));
  // Only the vertices this submesh uses, remapped.
  std::vector<int64_t> remap(in.positions.size(), -1);
  auto& tris = out.submeshes[0];
  for (uint32_t index : in.submeshes[submesh]) {
    // Indices 7, 9, 7 copy two vertices and emit the first one's new index twice, so sharing
    // survives.
    if (remap[index] < 0) {
      remap[index] = static_cast<int64_t>(out.positions.size());
      out.positions.push_back(Vec3(m * Vec4(in.positions[index], 1)));
      const Vec3 normal = index < in.normals.size() ? in.normals[index] : kUp;
      out.normals.push_back(glm::normalize(Vec3(n * Vec4(normal, 0))));
      out.colors.push_back(Multiply(index < in.colors.size() ? in.colors[index] : Color(), tint));
      out.uvs.push_back(index < in.uvs.size() ? in.uvs[index] : Vec2(0));
    }
    tris.push_back(static_cast<uint32_t>(remap[index]));
  }
}

}  // namespace

int StaticBatch::Combine(Object* root) {
  std::vector<Batch> batches;
  const Mat4 toRoot = root->worldToLocal();
  for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>()) {
    MeshFilter* f = r->GetComponent<MeshFilter>();
    // The name test keeps a second call from baking the output of the first again.
    if (!r->enabled() || !f || !f->sharedMesh() || r->object()->name() == "staticBatch") continue;
    const Mesh& mesh = *f->sharedMesh();
    const Mat4 m = toRoot * r->object()->localToWorld();
    for (size_t s = 0; s < mesh.submeshes.size(); ++s) {
      const Material& mat = r->MaterialFor(s);
      auto it = std::find_if(batches.begin(), batches.end(),
                             [&](const Batch& b) { return b.material.SameBatch(mat); });
      if (it == batches.end()) {
        Material base = mat;
        // The tint goes into the vertices, so keeping it here as well would apply it twice.
        base.color = Color();
        auto combined = std::make_shared<Mesh>();
        combined->submeshes.emplace_back();
        batches.push_back({base, std::move(combined)});
        it = batches.end() - 1;
      }
      Append(*it->mesh, mesh, s, m, mat.color);
    }
    r->SetEnabled(false);
  }
  for (Batch& b : batches) {
    b.mesh->RecalculateBounds();
    Object* o = Object::Create("staticBatch", root);
    o->AddComponent<MeshFilter>(b.mesh);
    o->AddComponent<MeshRenderer>(std::vector<Material>{b.material});
  }
  return static_cast<int>(batches.size());
}

}  // namespace eng
