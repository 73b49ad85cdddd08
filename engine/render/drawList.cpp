/*
 * Turns the scene into one ordered pass per enabled camera. Collect gathers the cameras and
 * drawable components from the scene's roots, sorts the cameras by depth and reads the main light
 * once for all passes. For each camera it fills in the view data and filters, then the Add helpers
 * append items to the pass, measuring distances from its position. Sorting comes last, once every
 * item is in: transparent items for correct blending, opaque ones to save state changes.
 */
#include "engine/render/drawList.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/render/blobShadow.h"
#include "engine/render/light.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/particleSystem.h"

namespace eng {

namespace {

// A unit quad in the XZ plane facing up, uv 0..1, shared by every blob.
std::shared_ptr<const Mesh> FlatQuad() {
  // Built on the first call and reused afterwards, so blobs share one mesh.
  static const std::shared_ptr<const Mesh> quad = [] {
    auto m = std::make_shared<Mesh>();
    m->positions = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
    m->normals.assign(4, kUp);
    m->colors.assign(4, Color());
    m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // This winding makes each triangle's edge cross product point to +Y, matching the normals.
    m->submeshes = {{0, 2, 1, 0, 3, 2}};
    m->RecalculateBounds();
    return m;
  }();
  return quad;
}

// Without a main light, the defaults of LightParams stand.
LightParams SceneLight() {
  LightParams p;
  if (Light* l = Light::main()) {
    p.direction = l->direction();
    p.color = l->color;
    p.intensity = l->intensity;
    p.sky = l->skyColor;
    p.ground = l->groundColor;
    p.softness = l->toonSoftness;
  }
  return p;
}

void AddMeshes(const std::vector<MeshRenderer*>& renderers, CameraPass& pass) {
  for (MeshRenderer* r : renderers) {
    if (!r->enabled()) continue;
    MeshFilter* f = r->GetComponent<MeshFilter>();
    if (!f || !f->sharedMesh()) continue;
    const auto& mesh = f->sharedMesh();
    const Mat4 model = r->object()->localToWorld();
    // Measured from the object's origin (the translation column), so all submeshes of one renderer
    // get the same distance.
    const float dist = glm::length(Vec3(model[3]) - pass.position);
    for (size_t s = 0; s < mesh->submeshes.size(); ++s) {
      // Skips the empty submesh but not its index, so later submeshes keep their own material
      // slots.
      if (mesh->submeshes[s].empty()) continue;
      const Material& mat = r->MaterialFor(s);
      DrawItem item{mesh, s, model, mat, dist, r->sortingOrder, false};
      (mat.blend == Material::Blend::opaque ? pass.opaque : pass.transparent)
          .push_back(std::move(item));
    }
  }
}

void AddShadows(const std::vector<BlobShadow*>& shadows, CameraPass& pass) {
  for (BlobShadow* b : shadows) {
    if (!b->enabled()) continue;
    // Starts slightly above the object's position, so that a floor exactly at that height is still
    // below the start of the ray.
    const Vec3 from = b->object()->position() + Vec3(0, 0.05f, 0);
    RaycastHit hit;
    if (!Physics::Raycast(from, -kUp, b->maxDistance, hit)) continue;
    // Fade runs from 1 at the object to 0 at maxDistance. With the default values and a hit at 3
    // of 6, fade is 0.5, alpha 0.5 * 0.5 = 0.25 and the diameter 0.8 * 0.8 = 0.64.
    const float fade = 1 - std::clamp(hit.distance / b->maxDistance, 0.0f, 1.0f);
    Material m;
    m.shading = Material::Shading::softDisc;
    m.blend = Material::Blend::alpha;
    m.color = Color(0.1f, 0.08f, 0.15f, b->opacity * fade);
    const float d = b->radius * 2 * (0.6f + 0.4f * fade);
    // The small lift keeps the blob from fighting with the surface for the same depth.
    Mat4 model = glm::translate(Mat4(1), hit.point + Vec3(0, 0.012f, 0));
    model = glm::scale(model, Vec3(d, 1, d));
    // Shadows draw before other transparent items at the same place.
    pass.transparent.push_back(
        {FlatQuad(), 0, model, m, glm::length(hit.point - pass.position), -1000, false});
  }
}

// Builds quads that face the given camera, so the mesh belongs to one pass and has to be made anew
// for each camera.
void AddParticles(const std::vector<ParticleSystem*>& systems, CameraPass& pass,
                  const Mat4& cameraWorld) {
  const Vec3 right = Vec3(cameraWorld[0]), up = Vec3(cameraWorld[1]);
  for (ParticleSystem* ps : systems) {
    if (!ps->enabled() || ps->particles().empty()) continue;
    auto mesh = std::make_shared<Mesh>();
    mesh->submeshes.emplace_back();
    for (const auto& p : ps->particles()) {
      const float h = ps->SizeAt(p) * 0.5f;
      const Color c = ps->ColorAt(p);
      // Index of this particle's first corner. The second particle has base 4 and adds the indices
      // 4, 5, 6 and 4, 6, 7.
      const auto base = static_cast<uint32_t>(mesh->positions.size());
      const Vec3 corners[4] = {p.position - right * h - up * h, p.position + right * h - up * h,
                               p.position + right * h + up * h, p.position - right * h + up * h};
      const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (int i = 0; i < 4; ++i) {
        mesh->positions.push_back(corners[i]);
        mesh->normals.push_back(-Vec3(cameraWorld[2]));
        mesh->colors.push_back(c);
        mesh->uvs.push_back(uvs[i]);
      }
      mesh->submeshes[0].insert(mesh->submeshes[0].end(),
                                {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    Material m;
    m.shading = Material::Shading::softDisc;
    m.blend = Material::Blend::alpha;
    // The corners are already in world space, hence the identity matrix below. The whole system is
    // sorted as one item by its object's distance; its particles keep their own order.
    const float dist = glm::length(ps->object()->position() - pass.position);
    pass.transparent.push_back({std::move(mesh), 0, Mat4(1), m, dist, 0, true});
  }
}

}  // namespace

DrawList DrawList::Collect(const Scene& scene) {
  DrawList list;
  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> renderers;
  std::vector<BlobShadow*> shadows;
  std::vector<ParticleSystem*> particles;
  for (Object* root : scene.roots()) {
    for (Camera* c : root->GetComponentsInChildren<Camera>()) {
      if (c->enabled()) cameras.push_back(c);
    }
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>()) renderers.push_back(r);
    for (BlobShadow* b : root->GetComponentsInChildren<BlobShadow>()) shadows.push_back(b);
    for (ParticleSystem* p : root->GetComponentsInChildren<ParticleSystem>()) {
      particles.push_back(p);
    }
  }
  // A stable sort keeps cameras of equal depth in the order they were gathered.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  const LightParams light = SceneLight();
  for (Camera* c : cameras) {
    CameraPass pass;
    pass.view = c->ViewMatrix();
    pass.projection = c->ProjectionMatrix();
    // Must be set before the Add helpers run, since they compute each item's distance from it.
    pass.position = c->object()->position();
    pass.size = c->pixelSize();
    pass.clearColor = c->clearColor;
    pass.clear = c->clearFlags;
    pass.fogDensity = c->fogDensity;
    pass.target = c->targetTexture;
    if (auto* stack = c->GetComponent<PostFilterStack>(); stack && stack->enabled()) {
      // This assignment replaces the whole list, so it has to come before the sources below add
      // their passes.
      pass.filters = stack->filters;
    }
    for (PostFilterSource* source : c->object()->GetComponents<PostFilterSource>()) {
      if (source->enabled()) source->AddPasses(*c, pass.filters);
    }
    pass.light = light;
    AddMeshes(renderers, pass);
    AddShadows(shadows, pass);
    AddParticles(particles, pass, c->object()->localToWorld());
    std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                       // Order outranks distance, so a blob at -1000 draws before an item of order
                       // 0 even if that item is farther away.
                       if (a.order != b.order) return a.order < b.order;
                       // Within one order the far items come first, so nearer ones blend over
                       // them: 8 units away draws before 3.
                       return a.distance > b.distance;
                     });
    // Opaque items grouped by mesh and material so state changes are few.
    std::stable_sort(pass.opaque.begin(), pass.opaque.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                       // Texture is the first key and mesh the second, compared only to bring
                       // equal ones together. Distance and sorting order play no part for opaque
                       // items.
                       if (a.material.texture != b.material.texture) {
                         return a.material.texture < b.material.texture;
                       }
                       return a.mesh < b.mesh;
                     });
    list.passes.push_back(std::move(pass));
  }
  return list;
}

}  // namespace eng
