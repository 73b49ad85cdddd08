#include "eventShapes.h"

#include "core/soundSource.h"
#include "engine/core/object.h"
#include "engine/render/meshRenderer.h"
#include "puzzle/effectParticles.h"

namespace {

uint32_t Vertex(eng::Mesh& m, const eng::Vec3& p, const eng::Color& c) {
  m.positions.push_back(p);
  m.colors.push_back(c);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

void Triangle(eng::Mesh& m, const eng::Vec3& a, const eng::Vec3& b, const eng::Vec3& c,
              const eng::Color& color) {
  if (m.submeshes.empty()) m.submeshes.resize(1);
  auto& tris = m.submeshes[0];
  tris.push_back(Vertex(m, a, color));
  tris.push_back(Vertex(m, b, color));
  tris.push_back(Vertex(m, c, color));
}

}  // namespace

void eventShapes::AddBox(eng::Mesh& m, const eng::Vec3& center, const eng::Vec3& size,
                         const eng::Color& color) {
  const eng::Vec3 h = size * 0.5f;
  auto corner = [&](int i) {
    return center + eng::Vec3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
  };
  // Faces as corner quads, wound outwards.
  const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& f : faces) {
    Triangle(m, corner(f[0]), corner(f[1]), corner(f[2]), color);
    Triangle(m, corner(f[0]), corner(f[2]), corner(f[3]), color);
  }
}

void eventShapes::AddDiamond(eng::Mesh& m, const eng::Vec3& center, float r, float height,
                             const eng::Color& color) {
  const eng::Vec3 top = center + eng::Vec3{0, height, 0}, bottom = center - eng::Vec3{0, height, 0};
  const eng::Vec3 ring[4] = {center + eng::Vec3{r, 0, 0}, center + eng::Vec3{0, 0, r},
                             center + eng::Vec3{-r, 0, 0}, center + eng::Vec3{0, 0, -r}};
  for (int i = 0; i < 4; ++i) {
    const eng::Vec3& a = ring[i];
    const eng::Vec3& b = ring[(i + 1) % 4];
    Triangle(m, a, top, b, color);
    Triangle(m, a, b, bottom, color);
  }
}

void eventShapes::AddArrow(eng::Mesh& m, float length, const eng::Color& color) {
  const float shaft = length * 0.55f;
  AddBox(m, {0, 0, shaft * 0.5f - length * 0.5f}, {0.2f, 0.1f, shaft}, color);
  const float tipStart = shaft - length * 0.5f;
  Triangle(m, {-0.35f, 0, tipStart}, {0, 0, length * 0.5f}, {0.35f, 0, tipStart}, color);
  Triangle(m, {-0.35f, 0, tipStart}, {0.35f, 0, tipStart}, {0, 0, length * 0.5f}, color);
}

std::shared_ptr<eng::Mesh> eventShapes::Finish(std::shared_ptr<eng::Mesh> m) {
  m->RecalculateNormals();
  m->RecalculateBounds();
  return m;
}

eng::Object* eventShapes::Part(eng::Object* parent, const std::string& name,
                               std::shared_ptr<eng::Mesh> mesh) {
  eng::Object* o = eng::Object::Create(name, parent);
  // Pieces painted with see-through colours (wind, tornado, fire) blend.
  bool seeThrough = false;
  for (const eng::Color& c : mesh->colors) seeThrough = seeThrough || c.a < 1;
  o->AddComponent<eng::MeshFilter>(std::move(mesh));
  auto* renderer = o->AddComponent<eng::MeshRenderer>();
  if (seeThrough) renderer->materials[0].blend = eng::Material::Blend::alpha;
  return o;
}

eng::Object* eventShapes::Effect(eng::Object* parent, const std::string& name) {
  eng::Object* o = eng::Object::Create(name, parent);
  effectParticles::Add(o);
  return o;
}

eng::Object* eventShapes::Sound(eng::Object* parent, const std::string& name,
                                const std::string& clip) {
  eng::Object* o = eng::Object::Create(name, parent);
  soundSource::Effect(o, clip);
  return o;
}
