/*
 * Recolours parts through mesh vertex colours, finds components on child objects and steps values
 * over time. Both painters get their mesh from OwnMesh, which leaves one colour per vertex, and
 * mark it changed after writing. Missing pieces give null, false or a default colour.
 */
#include "blocks/gimmick/gimmickParts.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"

namespace {

// Tests sharedMesh() before asking for mesh(). Colours whose count differs from the positions are
// replaced with white, so they can be indexed by vertex.
eng::Mesh* OwnMesh(eng::Object* part) {
  if (!part) return nullptr;
  auto* filter = part->GetComponent<eng::MeshFilter>();
  if (!filter || !filter->sharedMesh()) return nullptr;
  eng::Mesh* mesh = filter->mesh();
  if (mesh->colors.size() != mesh->positions.size()) {
    mesh->colors.assign(mesh->positions.size(), eng::Color{1, 1, 1, 1});
  }
  return mesh;
}

}  // namespace

bool gimmickParts::PaintSlot(eng::Object* part, int slot, const eng::Color& color) {
  eng::Mesh* mesh = OwnMesh(part);
  if (!mesh || slot < 0 || slot >= static_cast<int>(mesh->submeshes.size())) return false;
  // Submesh entries are vertex indices, so a vertex shared with another slot changes colour there
  // too.
  for (uint32_t i : mesh->submeshes[slot]) {
    if (i < mesh->colors.size()) mesh->colors[i] = color;
  }
  mesh->MarkChanged();
  return true;
}

bool gimmickParts::PaintAll(eng::Object* part, const eng::Color& color) {
  eng::Mesh* mesh = OwnMesh(part);
  if (!mesh) return false;
  mesh->colors.assign(mesh->positions.size(), color);
  mesh->MarkChanged();
  return true;
}

eng::Color gimmickParts::SlotColor(const eng::Object* part, int slot) {
  auto* filter = part ? part->GetComponent<eng::MeshFilter>() : nullptr;
  if (!filter || !filter->sharedMesh()) return {};
  eng::Mesh* mesh = filter->mesh();
  if (slot < 0 || slot >= static_cast<int>(mesh->submeshes.size()) ||
      mesh->submeshes[slot].empty()) {
    return {};
  }
  const uint32_t i = mesh->submeshes[slot].front();
  // A vertex without a stored colour reads as white, matching the fill in OwnMesh.
  return i < mesh->colors.size() ? mesh->colors[i] : eng::Color{1, 1, 1, 1};
}

eng::Animator* gimmickParts::Animator(const eng::Object* root, std::string_view path) {
  eng::Object* o = root ? root->FindChild(path) : nullptr;
  return o ? o->GetComponent<eng::Animator>() : nullptr;
}

eng::AudioSource* gimmickParts::Sound(const eng::Object* root, std::string_view path) {
  eng::Object* o = root ? root->FindChild(path) : nullptr;
  return o ? o->GetComponent<eng::AudioSource>() : nullptr;
}

eng::Vec3 gimmickParts::MoveTowards(const eng::Vec3& from, const eng::Vec3& to, float maxDelta) {
  const eng::Vec3 d = to - from;
  const float len = glm::length(d);
  // Returning `to` within reach prevents overshoot, and the tiny-length test avoids a division by
  // zero. From 0 towards 10 with maxDelta 3 the steps are 3, 6, 9, 10.
  if (len <= maxDelta || len < 1e-9f) return to;
  return from + d / len * maxDelta;
}

float gimmickParts::SmoothStep(float from, float to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Flat at both ends: t = 0.25 gives 0.15625 and t = 0.5 gives 0.5.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1 - t);
}
