/*
 * Builds the backdrops of the puzzle field: one default set of clouds and one set per world, all
 * children of a single puzzleBackGround object. Each world function places flat soft discs and
 * solid meshes around the set's centre, with moving pieces grouped under a backGroundDrift
 * component and distant scenery mostly attached to the set itself. Positions and many sizes come
 * from a Scatter passed by reference, so the draws form one sequence per set. Adding or removing a
 * draw changes everything placed after it in that set, but not the other sets, which start from
 * their own seeds.
 */
#include "puzzleSceneBackGround.h"

#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitives.h"
#include "sceneBuild.h"
#include "stage/puzzleData.h"
#include "ui/puzzle/backGroundDrift.h"
#include "ui/puzzle/puzzleBackGround.h"

namespace puzzleSceneBackGround {

namespace {

using eng::Color;
using eng::Material;
using eng::Object;
using eng::Vec3;
using sceneBuild::Child;

constexpr float kPi = 3.14159265358979f;

// Fixed placements (no draw from the game's random source, so headless runs
// stay the same).
class Scatter {
 public:
  // Unsigned arithmetic wraps here by design. The large multiplier spreads neighbouring seeds such
  // as 100 and 101 far apart, so two worlds do not begin with similar numbers.
  explicit Scatter(uint32_t seed) : h_(seed * 2654435761u + 12345u) {}
  // Advances a linear congruential generator modulo 2^32 and uses only the upper 24 bits, since
  // the low bits of such a generator repeat quickly. 24 bits fit a float exactly, so the result is
  // at least 0 and below 1: a state of 0x80000000 gives 8388608 / 16777216 = 0.5.
  float Next() {
    h_ = h_ * 1664525u + 1013904223u;
    return static_cast<float>(h_ >> 8) / static_cast<float>(1u << 24);
  }
  // With a equal to b the result is simply a, but one draw is still used up.
  float Range(float a, float b) { return a + (b - a) * Next(); }
  // A direction around the camera with its height between y0 and y1 (-1..1).
  Vec3 Direction(float y0, float y1) {
    const float yaw = Next() * 2 * kPi, y = Range(y0, y1);
    // Shrinks the horizontal part so the vector has length 1: y = 0.6 gives r = 0.8. A y outside
    // -1..1 would put a negative number under the root.
    const float r = std::sqrt(1 - y * y);
    return {std::sin(yaw) * r, y, std::cos(yaw) * r};
  }
  // A point in a ring around the vertical axis.
  Vec3 Around(float r0, float r1, float y0, float y1) {
    const float yaw = Next() * 2 * kPi, r = Range(r0, r1);
    // The braces evaluate left to right, so the height is drawn after the yaw and the radius.
    return {std::sin(yaw) * r, Range(y0, y1), std::cos(yaw) * r};
  }

 private:
  uint32_t h_;
};

// Additive blending suits things that glow, such as stars and embers; alpha blending suits things
// that cover, such as leaves and mist.
Material Soft(Color c, bool additive = false) {
  Material m;
  m.shading = Material::Shading::softDisc;
  m.blend = additive ? Material::Blend::additive : Material::Blend::alpha;
  m.color = c;
  return m;
}

// A quad at `p` facing the camera at the set's centre.
Object* Sprite(Object* parent, const Vec3& p, float w, float h, const Material& m,
               bool upright = false) {
  // One unit quad is built on the first call and used for every piece; the size comes from the
  // local scale.
  static const auto quad = eng::Primitives::Quad(1, 1);
  Object* o = Child(parent, "piece");
  o->SetLocalPosition(p);
  // Upright drops the height, so the quad turns only about the vertical axis and rain streaks stay
  // vertical instead of tilting towards the centre.
  Vec3 dir = upright ? Vec3(p.x, 0, p.z) : p;
  // A piece at the centre, or straight above it when upright, has no direction, and normalising a
  // zero vector would divide by zero.
  if (glm::length(dir) < 0.001f) dir = Vec3(0, 0, 1);
  // The target lies beyond the piece, pointing away from the centre. The direction is taken from
  // the local position but used in world space, so parents must be unrotated while the set is
  // built.
  o->LookAt(o->position() + glm::normalize(dir));
  o->SetLocalScale({w, h, 1});
  o->AddComponent<eng::MeshFilter>(quad);
  o->AddComponent<eng::MeshRenderer>(std::vector<Material>{m});
  return o;
}

Object* Solid(Object* parent, const Vec3& p, std::shared_ptr<eng::Mesh> mesh, Color c) {
  Object* o = Child(parent, "body");
  o->SetLocalPosition(p);
  o->AddComponent<eng::MeshFilter>(std::move(mesh));
  Material m;
  m.color = c;
  o->AddComponent<eng::MeshRenderer>(std::vector<Material>{m});
  return o;
}

// Each moving group below scatters its pieces over the same heights it passes as low and high, for
// example -18 to 18 for the leaves. Change both together.
backGroundDrift* Drift(Object* set, const char* name, Vec3 velocity, float sway, float low = -40,
                       float high = 40) {
  Object* o = Child(set, name);
  auto* d = o->AddComponent<backGroundDrift>();
  d->velocity = velocity;
  d->sway = sway;
  d->low = low;
  d->high = high;
  return d;
}

void Stars(Object* set, Scatter& s, int count, float spin) {
  // No velocity, sway or height range: spin is the only motion given to the sky.
  backGroundDrift* sky = Drift(set, "stars", Vec3(0), 0, 0, 0);
  sky->spin = spin;
  const Color tints[] = {{1, 1, 1, 0.9f}, {1.0f, 0.92f, 0.6f, 0.9f}, {0.9f, 0.8f, 1.0f, 0.85f}};
  for (int i = 0; i < count; ++i) {
    const float size = s.Range(1.4f, 3.6f);
    // Stars sit 75 units out, at heights from about -71 to 37.5, so more of them lie below the
    // centre than above. The tint cycles with the index and uses no draw.
    Sprite(sky->object(), s.Direction(-0.95f, 0.5f) * 75.0f, size, size, Soft(tints[i % 3], true));
  }
}

void Planet(Object* set, const Vec3& at, float radius, Color body, Color ring) {
  Object* p = Solid(set, at, eng::Primitives::Sphere(radius, 24), body);
  // A ring colour with zero alpha means no ring. Otherwise the ring is a child of the planet at
  // its centre, sized from the radius: 12 gives 16.2 to 21.6.
  if (ring.a > 0) {
    Object* r = Solid(p, Vec3(0), eng::Primitives::Ring(radius * 1.35f, radius * 1.8f, 48), ring);
    r->SetLocalEulerAngles({70, 0, 20});
  }
}

void Clouds(Object* set, Scatter& s) {
  for (int i = 0; i < 9; ++i) {
    const Vec3 c = s.Around(50, 70, -60, -35);
    // Four wide discs around a shared centre make one cloud, giving 36 pieces in nine clouds.
    for (int k = 0; k < 4; ++k) {
      const float size = s.Range(8, 15);
      Sprite(set, c + Vec3(s.Range(-8, 8), s.Range(-2, 3), s.Range(-8, 8)), size * 1.5f, size,
             Soft(Color(1, 1, 1, 0.45f)));
    }
  }
}

void World0(Object* set, Scatter& s) {  // stardust: a ringed planet in a sky of stars
  Stars(set, s, 90, 1.2f);
  Planet(set, Vec3(-45, -35, 55), 12, Color(0.96f, 0.72f, 0.86f), Color(1, 0.9f, 0.7f, 1));
  Planet(set, Vec3(60, -30, -45), 7, Color(0.7f, 0.78f, 1.0f), Color(0, 0, 0, 0));
  Planet(set, Vec3(55, -45, 40), 5, Color(1.0f, 0.85f, 0.6f), Color(0, 0, 0, 0));
  backGroundDrift* dust = Drift(set, "stardust", Vec3(0, -1.5f, 0), 0.8f, -20, 20);
  for (int i = 0; i < 50; ++i) {
    Sprite(dust->object(), s.Around(6, 25, -20, 20), 0.7f, 0.7f,
           Soft(Color(1.0f, 0.9f, 1.0f, 0.8f), true));
  }
}

void World1(Object* set, Scatter& s) {  // forest: falling leaves, round hills of trees
  backGroundDrift* leaves = Drift(set, "leaves", Vec3(1.2f, -2.4f, 0.6f), 2.2f, -18, 18);
  const Color greens[] = {
      {0.45f, 0.75f, 0.3f, 0.95f}, {0.7f, 0.85f, 0.3f, 0.95f}, {0.95f, 0.75f, 0.3f, 0.95f}};
  for (int i = 0; i < 50; ++i) {
    Material m = Soft(greens[i % 3]);
    Sprite(leaves->object(), s.Around(6, 25, -18, 18), 1.1f, 0.65f, m);
  }
  for (int i = 0; i < 14; ++i) {
    const Vec3 at = s.Around(60, 75, -50, -40);
    // The red part steps through 0.4, 0.5 and 0.6, so neighbouring hills in the sequence differ in
    // shade.
    Solid(set, at, eng::Primitives::Sphere(s.Range(8, 13), 16),
          Color(0.4f + 0.1f * (i % 3), 0.68f, 0.38f));
  }
}

void World2(Object* set, Scatter& s) {  // wetland: rain and low mist
  backGroundDrift* rain = Drift(set, "rain", Vec3(0.6f, -30, 0), 0, -18, 18);
  for (int i = 0; i < 320; ++i) {
    // At 0.11 by 2.2 the disc stretches into a streak twenty times taller than it is wide.
    Sprite(rain->object(), s.Around(4, 22, -18, 18), 0.11f, 2.2f,
           Soft(Color(1.0f, 1.0f, 1.0f, 0.85f)), true);
  }
  for (int i = 0; i < 10; ++i) {
    const float size = s.Range(30, 50);
    // The mist hangs from the set, not from the rain group, so it does not fall with the drops.
    Sprite(set, s.Around(55, 70, -55, -35), size * 1.0f, size * 0.6f,
           Soft(Color(0.82f, 0.9f, 0.95f, 0.5f)));
  }
}

void World3(Object* set, Scatter& s) {  // wilderness: drifting dust, mesas on the horizon
  backGroundDrift* dust = Drift(set, "dust", Vec3(5, 0.4f, 2), 1.0f, -18, 18);
  for (int i = 0; i < 60; ++i) {
    Sprite(dust->object(), s.Around(6, 25, -18, 18), 1.0f, 1.0f,
           Soft(Color(1.0f, 0.85f, 0.6f, 0.45f)));
  }
  for (int i = 0; i < 10; ++i) {
    // Equal bounds put every mesa at height -55. The call still takes its draw, so the sizes that
    // follow depend on it.
    const Vec3 at = s.Around(60, 75, -55, -55);
    const Vec3 size(s.Range(12, 22), s.Range(10, 20), s.Range(12, 22));
    Solid(set, at, eng::Primitives::BevelBox(size, 2), Color(0.86f, 0.55f, 0.38f));
  }
  Sprite(set, Vec3(45, -20, 55), 22, 22, Soft(Color(1.0f, 0.95f, 0.7f, 0.9f), true));
}

void World4(Object* set, Scatter& s) {  // woods: fireflies among dark trees
  backGroundDrift* flies = Drift(set, "fireflies", Vec3(0, 0.3f, 0), 2.5f, -16, 16);
  // Set on the returned component because Drift has no parameter for it.
  flies->swaySpeed = 0.7f;
  for (int i = 0; i < 50; ++i) {
    Sprite(flies->object(), s.Around(5, 22, -16, 16), 1.2f, 1.2f,
           Soft(Color(0.85f, 1.0f, 0.45f, 0.9f), true));
  }
  for (int i = 0; i < 18; ++i) {
    const Vec3 at = s.Around(55, 70, -58, -50);
    Solid(set, at, eng::Primitives::Cone(s.Range(5, 8), s.Range(20, 30), 12),
          Color(0.22f, 0.3f, 0.4f));
  }
  // Drawn last from the same sequence, so changing the number of fireflies or trees also moves
  // these stars.
  Stars(set, s, 30, 0.4f);
}

void World5(Object* set, Scatter& s) {  // shore: rising bubbles and a bright sun
  backGroundDrift* bubbles = Drift(set, "bubbles", Vec3(0.4f, 3.5f, 0), 1.2f, -18, 18);
  for (int i = 0; i < 50; ++i) {
    // Drawn once and used for both width and height, which keeps the bubbles round.
    const float size = s.Range(0.8f, 2.2f);
    Sprite(bubbles->object(), s.Around(5, 24, -18, 18), size, size,
           Soft(Color(0.9f, 1.0f, 1.0f, 0.55f)));
  }
  Sprite(set, Vec3(-50, -25, 55), 24, 24, Soft(Color(1.0f, 1.0f, 0.85f, 0.95f), true));
  for (int i = 0; i < 8; ++i) {
    const float size = s.Range(9, 15);
    Sprite(set, s.Around(55, 70, -50, -30), size * 1.7f, size, Soft(Color(1, 1, 1, 0.5f)));
  }
}

void World6(Object* set, Scatter& s) {  // pit: embers rising past rock spires
  backGroundDrift* embers = Drift(set, "embers", Vec3(0.5f, 4.5f, 0.3f), 1.5f, -18, 18);
  for (int i = 0; i < 60; ++i) {
    Sprite(embers->object(), s.Around(5, 22, -18, 18), 0.7f, 0.7f,
           Soft(Color(1.0f, 0.6f, 0.25f, 0.95f), true));
  }
  for (int i = 0; i < 16; ++i) {
    const Vec3 at = s.Around(55, 70, -60, -48);
    Solid(set, at, eng::Primitives::Cone(s.Range(4, 7), s.Range(22, 36), 6),
          Color(0.42f, 0.33f, 0.28f));
  }
}

void World7(Object* set, Scatter& s) {  // chaos: nebulae, stars and planets
  Stars(set, s, 120, 2.0f);
  const Color glow[] = {
      {0.95f, 0.4f, 0.8f, 0.22f}, {0.35f, 0.5f, 1.0f, 0.22f}, {0.6f, 0.3f, 0.95f, 0.2f}};
  for (int i = 0; i < 14; ++i) {
    const float size = s.Range(22, 42);
    // At 80 units the nebulae lie behind the stars at 75. Their low alpha adds up where they
    // overlap, so crossings look brighter.
    Sprite(set, s.Direction(-0.95f, 0.3f) * 80.0f, size, size * 0.7f, Soft(glow[i % 3], true));
  }
  Planet(set, Vec3(50, -35, 50), 10, Color(0.55f, 0.4f, 0.9f), Color(0.9f, 0.6f, 1.0f, 1));
  Planet(set, Vec3(-55, -30, -45), 7, Color(0.95f, 0.55f, 0.4f), Color(0, 0, 0, 0));
}

}  // namespace

puzzleBackGround* Build() {
  Object* o = eng::Object::Create("puzzleBackGround");
  auto* bg = o->AddComponent<puzzleBackGround>();
  Scatter s(7);
  Clouds(Child(o, "default", false), s);
  // The index is the world number and also goes into the child's name, so the order matters: entry
  // 3 fills "world3".
  void (*const worlds[])(Object*, Scatter&) = {World0, World1, World2, World3,
                                               World4, World5, World6, World7};
  // Stops the build if the number of worlds changes without a matching entry in the table.
  static_assert(std::size(worlds) == puzzleData::kWorldCount);
  for (int world = 0; world < puzzleData::kWorldCount; ++world) {
    // A fresh seed per world, 100 for the first and 101 for the next, keeps an edit to one world
    // from rearranging the others.
    Scatter ws(100 + static_cast<uint32_t>(world));
    worlds[world](Child(o, "world" + std::to_string(world), false), ws);
  }
  return bg;
}

}  // namespace puzzleSceneBackGround
