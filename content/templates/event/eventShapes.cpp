/*
 * Makes the meshes and child objects that the event templates are put together from. The Add
 * functions append painted geometry to a mesh the caller holds, so several can go into one mesh;
 * Finish then completes it and Part hangs it under a parent as a drawn object. Glow changes the
 * materials of such a part, and Burst adds an animated one to an object made by Effect.
 */
#include "eventShapes.h"

#include <cmath>

#include "content/templates/block/gimmick/gimmickShapes.h"
#include "core/soundSource.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/meshBuilder.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/particleSystem.h"
#include "engine/render/primitives.h"
#include "eventClips.h"
#include "puzzle/effectParticles.h"

namespace {

constexpr float kPi = 3.14159265358979f;

eng::Vec3 Around(float angle, float radius, float y) {
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// A flat triangle coloured per corner, wound to face away from `inside`.
void Facet(eng::MeshBuilder& b, const eng::Vec3 (&p)[3], const eng::Color (&c)[3],
           const eng::Vec3& inside) {
  // The corners may come in either order, because the normal is turned away from `inside` and
  // passed to Indices as the facing. They must not lie on one line: the cross product would be
  // zero and cannot be normalized.
  eng::Vec3 n = glm::normalize(glm::cross(p[1] - p[0], p[2] - p[0]));
  if (glm::dot(n, (p[0] + p[1] + p[2]) / 3.0f - inside) < 0) n = -n;
  uint32_t v[3];
  for (int i = 0; i < 3; ++i) {
    b.SetColor(c[i]);
    v[i] = b.Vertex(p[i], n);
  }
  b.Indices(v[0], v[1], v[2], n);
}

}  // namespace

void eventShapes::AddStar(eng::Mesh& m, eng::Vec3 center, float outer, float inner, float depth,
                          eng::Color face, eng::Color tip) {
  eng::MeshBuilder b(m);
  eng::Vec3 rim[10];
  // Even points are tips and odd ones notches, 36 degrees apart, starting with a tip straight up.
  for (int i = 0; i < 10; ++i) {
    const float a = kPi / 2 + 2 * kPi * static_cast<float>(i) / 10;
    const float r = i % 2 ? inner : outer;
    rim[i] = center + eng::Vec3{r * std::cos(a), r * std::sin(a), 0};
  }
  for (float side : {1.0f, -1.0f}) {
    const eng::Vec3 apex = center + eng::Vec3{0, 0, depth * side};
    for (int i = 0; i < 10; ++i) {
      const int j = (i + 1) % 10;
      Facet(b, {apex, rim[i], rim[j]}, {face, i % 2 ? face : tip, j % 2 ? face : tip}, center);
    }
  }
  b.Finish();
}

void eventShapes::AddArrow(eng::Mesh& m, float length, float radius, eng::Color color) {
  // The two parts meet without a gap and are centred on the origin. For length 2.4 the shaft is
  // 1.32 long, from z = -1.2 to 0.12, and the head 1.08, from 0.12 to 1.2.
  const float head = length * 0.45f, shaft = length - head;
  gimmickShapes::AddSolid(m, 0, *eng::Primitives::Cylinder(radius, shaft, 12),
                          {0, 0, -length * 0.5f + shaft * 0.5f}, {90, 0, 0}, eng::Vec3(1), color);
  gimmickShapes::AddSolid(m, 0, *eng::Primitives::Cone(radius * 2.2f, head, 12),
                          {0, 0, length * 0.5f - head * 0.5f}, {90, 0, 0}, eng::Vec3(1), color);
}

void eventShapes::AddHelix(eng::Mesh& m, float r0, float r1, float height, float turns, float width,
                           eng::Color color) {
  eng::MeshBuilder b(m);
  b.SetColor(color);
  // 24 pieces a turn, so 2.5 turns give 60. Less than 1/24 of a turn gives none and adds no quads.
  const int steps = static_cast<int>(turns * 24);
  for (int k = 0; k < steps; ++k) {
    const float t0 = static_cast<float>(k) / static_cast<float>(steps);
    const float t1 = static_cast<float>(k + 1) / static_cast<float>(steps);
    const float a0 = turns * 2 * kPi * t0, a1 = turns * 2 * kPi * t1;
    const float ra = r0 + (r1 - r0) * t0, rb = r0 + (r1 - r0) * t1;
    const eng::Vec3 p0 = Around(a0, ra, height * t0), p1 = Around(a1, rb, height * t1);
    const eng::Vec3 q0 = p0 + eng::Vec3{0, width, 0}, q1 = p1 + eng::Vec3{0, width, 0};
    const eng::Vec3 out = Around((a0 + a1) * 0.5f, 1, 0);
    // The band has no thickness, so it gets a second quad with reversed corners and normal to be
    // seen from inside as well.
    b.Quad(p0, p1, q1, q0, out);
    b.Quad(p0, q0, q1, p1, -out);
  }
  b.Finish();
}

void eventShapes::AddStripedBall(eng::Mesh& m, float radius, int stripes, eng::Color a,
                                 eng::Color c) {
  eng::MeshBuilder b(m);
  constexpr int kRings = 8, kPerStripe = 3;
  // Stripes run from pole to pole, three segments wide: 4 stripes make 12 segments, coloured a, c,
  // a, c. An odd number would put two stripes of colour `a` side by side where the ball closes.
  const int segments = stripes * kPerStripe;
  auto point = [&](int ring, int seg) {
    const float polar = kPi * static_cast<float>(ring) / kRings;
    const float az = 2 * kPi * static_cast<float>(seg) / static_cast<float>(segments);
    return eng::Vec3{std::sin(polar) * std::cos(az), std::cos(polar),
                     std::sin(polar) * std::sin(az)};
  };
  for (int s = 0; s < segments; ++s) {
    b.SetColor((s / kPerStripe) % 2 ? c : a);
    for (int r = 0; r < kRings; ++r) {
      const eng::Vec3 n[4] = {point(r, s), point(r, s + 1), point(r + 1, s + 1), point(r + 1, s)};
      uint32_t v[4];
      for (int i = 0; i < 4; ++i) v[i] = b.Vertex(n[i] * radius, n[i]);
      // At the poles two corners coincide and one of the two triangles has no area, so the facing
      // is taken from the average of the corner normals instead of from a triangle.
      const eng::Vec3 mid = glm::normalize(n[0] + n[1] + n[2] + n[3]);
      b.Indices(v[0], v[1], v[2], mid);
      b.Indices(v[0], v[2], v[3], mid);
    }
  }
  b.Finish();
}

std::shared_ptr<eng::Mesh> eventShapes::Finish(std::shared_ptr<eng::Mesh> m) {
  return gimmickShapes::Finish(std::move(m));
}

eng::Object* eventShapes::Part(eng::Object* parent, const std::string& name,
                               std::shared_ptr<eng::Mesh> mesh) {
  // Pieces painted with see-through colours (wind, tornado, fire) blend.
  bool seeThrough = false;
  // Has to run before `mesh` is moved away below. A single colour with alpha under 1 makes the
  // whole piece blend.
  for (const eng::Color& c : mesh->colors) seeThrough = seeThrough || c.a < 1;
  eng::Object* o = gimmickShapes::Part(parent, name, std::move(mesh));
  if (seeThrough) {
    for (eng::Material& mat : o->GetComponent<eng::MeshRenderer>()->materials) {
      mat.blend = eng::Material::Blend::alpha;
    }
  }
  return o;
}

eng::Object* eventShapes::Glow(eng::Object* part) {
  for (eng::Material& mat : part->GetComponent<eng::MeshRenderer>()->materials) {
    mat.shading = eng::Material::Shading::unlit;
  }
  return part;
}

void eventShapes::AddPuffRing(eng::Mesh& m, int count, float radius, float puff, eng::Color a,
                              eng::Color b) {
  for (int i = 0; i < count; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    gimmickShapes::AddSphere(m, 0, Around(angle, radius, 0), puff * (i % 2 ? 0.75f : 1.0f),
                             i % 2 ? b : a, 4, 8);
  }
}

eng::Object* eventShapes::Effect(eng::Object* parent, const std::string& name) {
  return Effect(parent, name, Puff{});
}

eng::Object* eventShapes::Effect(eng::Object* parent, const std::string& name, const Puff& puff) {
  eng::Object* o = eng::Object::Create(name, parent);
  eng::ParticleSystem* ps = effectParticles::Add(o);
  // Spreads `count` particles over the duration that effectParticles::Add has set: 40 over 2 s
  // would be 20 a second. Callers may still override the fields afterwards, as SET_overWind does
  // for its calm air.
  ps->emissionRate = static_cast<float>(puff.count) / ps->duration;
  ps->maxParticles = puff.count * 2;
  ps->startColor = puff.start;
  ps->endColor = puff.end;
  ps->speed = puff.speed;
  ps->size = puff.size;
  ps->lifetime = puff.lifetime;
  // `fall` counts downwards, so a negative value such as the star dust's -0.6 makes particles
  // rise.
  ps->gravity = {0, -puff.fall, 0};
  return o;
}

eng::Object* eventShapes::Burst(eng::Object* effect, std::shared_ptr<eng::Mesh> mesh) {
  // The child has to be called "model", the path that eventClips::Burst() animates from the
  // effect.
  eng::Object* model = Glow(Part(effect, "model", std::move(mesh)));
  // It fades out through its alpha.
  for (eng::Material& mat : model->GetComponent<eng::MeshRenderer>()->materials) {
    // Part turns blending on just for see-through colours, so a ring painted in solid ones needs
    // it set here.
    mat.blend = eng::Material::Blend::alpha;
  }
  effect->AddComponent<eng::Animator>(eventClips::Burst());
  return effect;
}

eng::Object* eventShapes::Sound(eng::Object* parent, const std::string& name,
                                const std::string& clip) {
  eng::Object* o = eng::Object::Create(name, parent);
  soundSource::Effect(o, clip);
  return o;
}
