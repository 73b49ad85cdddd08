#include "stage/MeshCombiner.h"

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/meshRenderer.h"

void MeshCombiner::CombineMeshes() {
  eng::Object* root = object();
  std::vector<eng::MeshFilter*> parts;
  for (eng::MeshFilter* f : root->GetComponentsInChildren<eng::MeshFilter>()) {
    if (f->object() != root && f->object()->CompareTag("StageBlock") && f->sharedMesh()) {
      parts.push_back(f);
    }
  }
  auto combined = std::make_shared<eng::Mesh>();
  combined->submeshes.emplace_back();
  const eng::Mat4 toRoot = root->worldToLocal();
  for (eng::MeshFilter* f : parts) {
    const eng::Mesh& mesh = *f->sharedMesh();
    const eng::Mat4 m = toRoot * f->object()->localToWorld();
    const eng::Mat4 n = glm::transpose(glm::inverse(m));
    const auto base = static_cast<uint32_t>(combined->positions.size());
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
      combined->positions.push_back(eng::Vec3(m * eng::Vec4(mesh.positions[v], 1)));
      combined->normals.push_back(v < mesh.normals.size()
                                      ? glm::normalize(eng::Vec3(n * eng::Vec4(mesh.normals[v], 0)))
                                      : eng::Vec3(0, 1, 0));
      combined->colors.push_back(v < mesh.colors.size() ? mesh.colors[v] : eng::Color());
      combined->uvs.push_back(v < mesh.uvs.size() ? mesh.uvs[v] : eng::Vec2(0, 0));
    }
    for (const auto& sub : mesh.submeshes) {
      for (uint32_t index : sub) combined->submeshes[0].push_back(base + index);
    }
    f->object()->SetActive(false);
  }
  // Every terrain mesh shares one material: the first one's stands for all.
  eng::Material material;
  if (!parts.empty()) {
    if (auto* r = parts.front()->GetComponent<eng::MeshRenderer>()) material = r->MaterialFor(0);
  }
  combined->RecalculateBounds();
  combined->MarkChanged();
  eng::MeshFilter* own = root->GetComponent<eng::MeshFilter>();
  if (!own) own = root->AddComponent<eng::MeshFilter>();
  own->SetSharedMesh(std::move(combined));
  eng::MeshRenderer* renderer = root->GetComponent<eng::MeshRenderer>();
  if (!renderer) renderer = root->AddComponent<eng::MeshRenderer>();
  renderer->materials = {material};
}

void MeshCombiner::StaticBatch() {
  // Batching covers the active tagged meshes below the registry other than its
  // own; CombineMeshes leaves none. (eng::StaticBatch would also bake the
  // moving gimmicks, so it is not applied to the whole registry.)
}
