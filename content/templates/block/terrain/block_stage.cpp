// "block/stage/block_stage_<theme>": one terrain cell of each theme. A solid
// cube with the variants "top", "middle" and "bottom", whose meshes carry the
// tag "StageBlock" so the registry's combiner merges them. Looks come later:
// each theme is a plain vertex-coloured cube for now.
#include <memory>

#include "blocks/terrain/block_stage_3cube.h"
#include "blocks/terrain/point_stage.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/meshRenderer.h"
#include "engine/resources/resources.h"

namespace {

const eng::Color kThemeColor[point_stage::kTypeCount] = {
    {0.62f, 0.50f, 0.80f}, {0.45f, 0.72f, 0.38f}, {0.55f, 0.80f, 0.90f}, {0.95f, 0.65f, 0.35f},
    {0.30f, 0.35f, 0.65f}, {0.25f, 0.55f, 0.75f}, {0.65f, 0.50f, 0.30f}, {0.20f, 0.18f, 0.30f}};

std::shared_ptr<eng::Mesh> Cube(const eng::Color& color) {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->submeshes.emplace_back();
  const eng::Vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
  for (const eng::Vec3& n : normals) {
    const eng::Vec3 u = std::abs(n.y) > 0.5f ? eng::Vec3{1, 0, 0} : eng::Vec3{0, 1, 0};
    const eng::Vec3 v = glm::cross(n, u);
    const auto base = static_cast<uint32_t>(mesh->positions.size());
    const float s[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : s) {
      mesh->positions.push_back((n + u * c[0] + v * c[1]) * 0.5f);
      mesh->normals.push_back(n);
      mesh->colors.push_back(color);
      mesh->uvs.push_back({(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->submeshes[0].push_back(base + i);
  }
  mesh->RecalculateBounds();
  return mesh;
}

eng::Object* Build(eng::Object* parent, int theme) {
  static std::shared_ptr<eng::Mesh> meshes[point_stage::kTypeCount];
  if (!meshes[theme]) meshes[theme] = Cube(kThemeColor[theme]);
  eng::Object* o =
      eng::Object::Create(std::string("block_stage_") + point_stage::kTypeNames[theme], parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_stage_3cube>();
  for (const char* variant : {"top", "middle", "bottom"}) {
    eng::Object* v = eng::Object::Create(variant, o);
    v->SetTag("StageBlock");
    v->AddComponent<eng::MeshFilter>(meshes[theme]);
    v->AddComponent<eng::MeshRenderer>();
  }
  return o;
}

struct Registrar {
  Registrar() {
    for (int theme = 0; theme < point_stage::kTypeCount; ++theme) {
      eng::Resources::Register(point_stage::BlockPath(theme),
                               [theme](eng::Object* parent) { return Build(parent, theme); });
    }
  }
} reg;

}  // namespace
