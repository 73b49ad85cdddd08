#include "stage/MeshCombiner.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh.h"
#include "engine/render/meshRenderer.h"

namespace {

bool SameMaterial(const eng::Material& a, const eng::Material& b) {
  return a.SameBatch(b) && a.color == b.color;
}

}  // namespace

void MeshCombiner::CombineMeshes() {
  eng::Object* root = object();
  std::vector<eng::MeshFilter*> parts;
  for (eng::MeshFilter* f : root->GetComponentsInChildren<eng::MeshFilter>()) {
    if (f->object() != root && f->object()->CompareTag("StageBlock") && f->sharedMesh()) {
      parts.push_back(f);
    }
  }
  if (!eng::Engine::drawn()) {
    // Nothing shows the ground: only the pieces go, as they would into the whole.
    for (eng::MeshFilter* f : parts) f->object()->SetActive(false);
    return;
  }
  auto combined = std::make_shared<eng::Mesh>();
  // Sized once: grown vertex by vertex, the arrays would pass through twice
  // the stage's size (the largest piece of a headless run's memory).
  size_t vertices = 0;
  for (eng::MeshFilter* f : parts) vertices += f->sharedMesh()->positions.size();
  combined->positions.reserve(vertices);
  combined->normals.reserve(vertices);
  combined->colors.reserve(vertices);
  combined->uvs.reserve(vertices);
  // Slot i of the combined mesh holds every triangle drawn with materials[i],
  // in the order the materials were first met.
  std::vector<eng::Material> materials;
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
    const auto* renderer = f->GetComponent<eng::MeshRenderer>();
    for (size_t s = 0; s < mesh.submeshes.size(); ++s) {
      const eng::Material material = renderer ? renderer->MaterialFor(s) : eng::Material();
      auto it = std::find_if(materials.begin(), materials.end(),
                             [&](const eng::Material& o) { return SameMaterial(o, material); });
      const auto slot = static_cast<size_t>(it - materials.begin());
      if (it == materials.end()) {
        materials.push_back(material);
        combined->submeshes.emplace_back();
      }
      for (uint32_t index : mesh.submeshes[s]) combined->submeshes[slot].push_back(base + index);
    }
    f->object()->SetActive(false);
  }
  if (materials.empty()) {
    materials.emplace_back();
    combined->submeshes.emplace_back();
  }
  combined->RecalculateBounds();
  combined->MarkChanged();
  eng::MeshFilter* own = root->GetComponent<eng::MeshFilter>();
  if (!own) own = root->AddComponent<eng::MeshFilter>();
  own->SetSharedMesh(std::move(combined));
  eng::MeshRenderer* renderer = root->GetComponent<eng::MeshRenderer>();
  if (!renderer) renderer = root->AddComponent<eng::MeshRenderer>();
  renderer->materials = std::move(materials);
}

void MeshCombiner::StaticBatch() {
  // Batching covers the active tagged meshes below the registry other than its
  // own; CombineMeshes leaves none. (eng::StaticBatch would also bake the
  // moving gimmicks, so it is not applied to the whole registry.)
}
