/*
 * Builds the scenery and figures as object trees under a given parent, mostly from primitives
 * whose colours are baked into the mesh vertices. A typical builder makes a node, collects shapes
 * in a mesh and hangs it on the node as a lit part or a glow. Characters come from templates
 * instead, and acting ones get a shared animator controller plus a timeline. Scattered details
 * draw on a fixed hash, so changing an index or a count moves them. Garden makes its colliders
 * before its trees, which settle on them, and Lens uses Play for its camera move.
 */
#include "storySet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/animatedValues.h"
#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/meshBuilder.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "puzzle/puzzleCharaBase.h"
#include "story/starShip.h"
#include "story/storyChara.h"
#include "story/storyObject_lowpolyTree.h"
#include "templates/block/deco/decoStyle.h"

namespace storySet {

namespace {

using eng::Color;
using eng::Mesh;
using eng::Object;
using eng::Primitives;
using eng::Vec3;
using Piece = decoStyle::Piece;

constexpr float kPi = 3.14159265f;

// Tree and Garden both take their colours from this one palette, so they match.
const decoStyle::Palette& Home() {
  return decoStyle::Of(1);
}

// A small fixed pseudo-random sequence: the sets look the same every run.
float Hash(int i) {
  // Keeps the fractional part of a large sine, giving a value from 0 up to 1. Subtracting the
  // floor handles negatives too: -2.3 becomes 0.7. Index 0 gives exactly 0. Callers add different
  // offsets to the index to get unrelated values for the same item.
  const float s = std::sin(static_cast<float>(i) * 12.9898f) * 43758.5453f;
  return s - std::floor(s);
}

// Bakes one shape into a new mesh on each call; nothing is shared between calls, unlike the meshes
// made through Cached.
std::shared_ptr<Mesh> Solid(const Mesh& solid, const Piece& at, Color c) {
  auto m = std::make_shared<Mesh>();
  decoStyle::Add(*m, solid, at, c);
  return m;
}

// Makes a sphere section of radius 300 with inward faces, coloured by height from horizon to
// zenith. It has no floor, since it ends 36 degrees below the horizon.
std::shared_ptr<Mesh> SkyDome(Color horizon, Color zenith) {
  auto mesh = std::make_shared<Mesh>();
  eng::MeshBuilder b(*mesh);
  constexpr int kRings = 12, kSides = 24;
  constexpr float kRadius = 300;
  // From below the horizon up to the top; the colour runs per vertex.
  std::vector<std::vector<uint32_t>> ring(kRings + 1);
  for (int r = 0; r <= kRings; ++r) {
    // Latitude runs from -0.2 pi (-36 degrees) at ring 0 to 0.5 pi (straight up) at ring 12.
    const float lat = -0.2f * kPi + (0.7f * kPi) * static_cast<float>(r) / kRings;
    // Zenith colour is reached where the sine is 0.8, about 53 degrees up. The clamp keeps rings
    // below the horizon at 0, so the square root never sees a negative. The root speeds up the
    // change near the horizon: a sine of 0.2 gives 0.25, then a half-way mix.
    const float t = std::clamp(std::sin(lat) / 0.8f, 0.0f, 1.0f);
    b.SetColor(decoStyle::Mix(horizon, zenith, std::sqrt(t)));
    // Runs to kSides inclusive, so the first and last vertex of a ring coincide. The doubled seam
    // lets the index loop use s + 1 without wrapping.
    for (int s = 0; s <= kSides; ++s) {
      const float lon = 2 * kPi * static_cast<float>(s) / kSides;
      const Vec3 p =
          Vec3(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
      ring[static_cast<size_t>(r)].push_back(b.Vertex(p * kRadius, -p));
    }
  }
  for (size_t r = 0; r < kRings; ++r) {
    for (size_t s = 0; s < kSides; ++s) {
      const uint32_t a = ring[r][s], c = ring[r + 1][s], d = ring[r + 1][s + 1], e = ring[r][s + 1];
      // Seen from inside: the faces look toward the centre.
      const Vec3 in = -(mesh->positions[a] + mesh->positions[d]);
      b.Indices(a, c, d, in);
      b.Indices(a, d, e, in);
    }
  }
  b.Finish();
  return mesh;
}

}  // namespace

Object* Sky(Object* parent, Color horizon, Color zenith, int stars) {
  Object* sky = decoStyle::Glow(parent, "sky", SkyDome(horizon, zenith));
  auto points = std::make_shared<Mesh>();
  for (int i = 0; i < stars; ++i) {
    // Three consecutive indices per star feed longitude, height and size, so these do not follow
    // one another. Height runs from 0.08 to 1.43 radians, about 5 to 82 degrees, which keeps stars
    // off the horizon and the very top.
    const float lon = Hash(i * 3) * 2 * kPi;
    const float lat = 0.08f + Hash(i * 3 + 1) * 1.35f;
    const Vec3 p =
        Vec3(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
    const float size = 0.5f + Hash(i * 3 + 2) * 1.1f;
    const Color c = decoStyle::Mix({1, 1, 1}, {1, 0.9f, 0.6f}, Hash(i * 7));
    // Placed at 250, inside the dome's 300, so the dome does not hide them. Stars are added to one
    // mesh rather than made as separate objects.
    decoStyle::Add(*points, *Primitives::Sphere(1, 4), {p * 250.0f, {}, Vec3(size)}, c);
  }
  decoStyle::Glow(sky, "stars", points);
  return sky;
}

Object* Tree(Object* parent, Vec3 position, int kind) {
  const decoStyle::Palette& c = Home();
  // Starts 3 units above the given position so that the tree is over the ground when it settles.
  // The garden passes y as 0 although its lawn is at 0.65, and a start below the surface would
  // leave nothing beneath to settle on.
  Object* tree = decoStyle::Node(parent, "tree", position + Vec3(0, 3, 0));
  tree->AddComponent<storyObject_lowpolyTree>();
  // Only three models exist, one for each remainder. The lumps are seeded with the full kind, so
  // the first tree of a remainder sets the shape for the rest: kind 4 reuses the mesh made for
  // kind 1.
  const std::string key = "storyTree" + std::to_string(kind % 3);
  decoStyle::Part(tree, "model", decoStyle::Cached(key, [&c, kind] {
                    auto m = std::make_shared<Mesh>();
                    // The cylinder is 1 high and placed at 0.5, which puts the trunk's foot at the
                    // node's origin.
                    decoStyle::Add(*m, *Primitives::Cylinder(0.12f, 1.0f, 6), {{0, 0.5f, 0}},
                                   c.trunkDark, c.trunk);
                    // Remainder 0 gives a conifer: cones of radius 0.7, 0.525 and 0.35 at heights
                    // 0.9, 1.35 and 1.8, lighter toward the top. The others get a large and a
                    // small lump of foliage, with the large one in accent2 for remainder 2.
                    if (kind % 3 == 0) {
                      for (int t = 0; t < 3; ++t) {
                        const float k = 1 - 0.25f * static_cast<float>(t);
                        decoStyle::Add(*m, *Primitives::Cone(0.7f * k, 0.9f, 7),
                                       {{0, 0.9f + 0.45f * static_cast<float>(t), 0}},
                                       decoStyle::Mix(c.leafDark, c.leafLight, 0.35f * t));
                      }
                    } else {
                      decoStyle::Add(*m, *decoStyle::Lump(0.62f, 7, kind, 0.18f), {{0, 1.35f, 0}},
                                     kind % 3 == 1 ? c.leaf : c.accent2);
                      decoStyle::Add(*m, *decoStyle::Lump(0.4f, 6, kind + 5, 0.2f),
                                     {{0.35f, 1.0f, 0.1f}}, c.leafLight);
                    }
                    return m;
                  }));
  return tree;
}

Object* Garden(Object* parent, Vec3 position) {
  const decoStyle::Palette& c = Home();
  Object* garden = decoStyle::Node(parent, "garden", position);
  // Terraces: the upper lawn (top at 0.65) and the lower path (top at 0.1) on the west.
  struct Slab {
    Vec3 centre, size;
  };
  // A slab's top is its centre plus half its height: -1.35 + 2 = 0.65 and -1.9 + 2 = 0.1. The
  // plants below use 0.65 as a plain number, so changing the lawn's height means changing them as
  // well.
  const Slab kSlabs[] = {{{1.5f, -1.35f, -1}, {19, 4, 18}}, {{-10.5f, -1.9f, 5}, {3, 4, 6}}};
  for (const Slab& s : kSlabs) {
    Object* slab =
        decoStyle::Part(garden, "ground", Solid(*Primitives::BevelBox(s.size, 0.25f), {}, c.leaf));
    slab->SetLocalPosition(s.centre);
    // The collider sits on the slab object itself, which is moved to the centre, so its own offset
    // is zero.
    slab->AddComponent<eng::BoxCollider>(Vec3(0), s.size);
    // The soil is 0.05 narrower on each side and 0.3 lower than the slab. It stays hidden inside
    // the green and shows only as a dark layer underneath.
    Object* soil = decoStyle::Part(
        slab, "soil",
        Solid(*Primitives::BevelBox(s.size - Vec3(0.1f, 0, 0.1f), 0.2f), {}, c.trunkDark));
    soil->SetLocalPosition({0, -0.3f, 0});
  }
  // Grass, flowers and rocks, baked into one mesh.
  auto plants = std::make_shared<Mesh>();
  // Draws positions over x from -7.5 to 9.5 and z from -9.5 to 6.5, within the upper lawn. Skipped
  // positions are not drawn again, so fewer than 70 plants may grow.
  for (int i = 0; i < 70; ++i) {
    const Vec3 p(-7.5f + Hash(i) * 17, 0.65f, -9.5f + Hash(i + 100) * 16);
    // Keeps x from -0.4 to 4.4 and z from -2.6 to 2.6 clear. The area is fixed in garden
    // coordinates and does not follow a ship that is placed elsewhere.
    if (std::abs(p.x - 2) < 2.4f && std::abs(p.z) < 2.6f) continue;  // the ship's place
    // Every third plant is a flower. As the flower indices run 0, 3, 6, 9, the test on i % 2
    // alternates their two colours.
    if (i % 3 == 0) {
      decoStyle::Blossom(*plants, p + Vec3(0, 0.12f, 0), 0.12f,
                         i % 2 ? c.accent : Color(1, 0.95f, 0.8f), c.glow, 25);
    } else {
      decoStyle::Tuft(*plants, p, 5, 0.3f + Hash(i + 7) * 0.2f, c.leafDark, c.leafLight, i, 20);
    }
  }
  for (int i = 0; i < 6; ++i) {
    const Vec3 p(-6 + Hash(i + 300) * 15, 0.7f, -8 + Hash(i + 400) * 14);
    if (p.z > 1 && p.x < 1) continue;  // kolu's path up from the west
    decoStyle::Add(*plants, *decoStyle::Lump(0.35f + Hash(i) * 0.25f, 6, i, 0.25f), {p}, c.rock);
  }
  decoStyle::Part(garden, "plants", plants);
  // Clear of the paths the story's cameras and characters take.
  const Vec3 kTrees[] = {{-7.5f, 0, -8.5f}, {-4, 0, 7.5f}, {-6.5f, 0, 7.5f}, {-11, 0, 7.5f},
                         {9.5f, 0, -4},     {9, 0, -8},    {-7, 0, -5},      {-1, 0, -8},
                         {6, 0, -9},        {3, 0, -6},    {-4.5f, 0, -9},   {6.5f, 0, -4.5f},
                         {-5.5f, 0, -9.5f}, {10, 0, -1.5f}};
  // Counting up makes neighbours in the list take the three tree shapes in turn. The trees come
  // after the slabs because they need the ground's colliders to settle on.
  int kind = 0;
  for (const Vec3& t : kTrees) Tree(garden, t, kind++);
  return garden;
}

// Builds the ship pointing along +z, with the nose cone at z 2.0 and the nozzle and glow near -2,
// then turns it by the heading. Wings, gears and the solar system hang on named nodes of their
// own, so each can move apart from the hull.
Object* StarShip(Object* parent, Vec3 position, float heading) {
  const Color cream(1.0f, 0.93f, 0.8f), red(0.88f, 0.35f, 0.32f), brass(0.95f, 0.72f, 0.3f),
      teal(0.35f, 0.7f, 0.75f);
  Object* ship = decoStyle::Node(parent, "starShip", position);
  ship->SetEulerAngles({0, heading, 0});
  // The values are put on before starShip, so they are already present when that component is
  // added.
  ship->AddComponent<eng::AnimatedValues>()->values = {
      {"engineSpeed", 1}, {"engineValue", 1}, {"curveValueR", 0}};
  ship->AddComponent<starShip>();
  Object* main = decoStyle::Node(ship, "mainUnit");
  auto hull = std::make_shared<Mesh>();
  decoStyle::Add(*hull, *Primitives::Capsule(0.75f, 3.4f, 10),
                 {{0, 0.55f, 0}, {90, 0, 0}, {1, 0.55f, 1}}, cream);
  decoStyle::Add(*hull, *Primitives::BevelBox({1.7f, 0.18f, 2.6f}, 0.08f), {{0, 0.85f, 0}}, red);
  decoStyle::Add(*hull, *Primitives::Cylinder(0.32f, 0.5f, 10), {{0, 0.55f, -1.75f}, {90, 0, 0}},
                 brass);
  decoStyle::Add(*hull, *Primitives::Cone(0.35f, 0.7f, 8), {{0, 0.55f, 2.0f}, {90, 0, 0}}, red);
  decoStyle::Add(*hull, *Primitives::Cylinder(0.06f, 0.9f, 6), {{0, 1.3f, 1.2f}}, brass);
  decoStyle::Add(*hull, *Primitives::Sphere(0.14f, 8), {{0, 1.8f, 1.2f}}, Color(1, 0.85f, 0.4f));
  decoStyle::Part(main, "hull", hull);
  decoStyle::Glow(main, "engineGlow",
                  Solid(*Primitives::Sphere(0.26f, 10), {{0, 0.55f, -2.0f}}, Color(1, 0.7f, 0.3f)));
  for (int side = 0; side < 2; ++side) {
    // One sign mirrors the whole side: x offsets, yaw and roll all change with it, so both halves
    // come from the same numbers.
    const float sx = side ? 1.0f : -1.0f;
    // The node sits at the wing's root. The 1.6 long wing is shifted outward by half its length,
    // so turning the node swings the wing from the hull and not about its middle.
    Object* wing = decoStyle::Node(main, side ? "unit_wingR" : "unit_wingL", {sx * 0.8f, 0.7f, 0});
    auto w = std::make_shared<Mesh>();
    decoStyle::Add(*w, *Primitives::BevelBox({1.6f, 0.1f, 0.9f}, 0.04f),
                   {{sx * 0.8f, 0, -0.2f}, {0, sx * -12, sx * -8}}, teal);
    decoStyle::Add(*w, *Primitives::BevelBox({0.25f, 0.12f, 0.7f}, 0.04f),
                   {{sx * 1.55f, 0.02f, -0.3f}}, red);
    decoStyle::Part(wing, "model", w);
    // The gear units hang on the ship and not on mainUnit, so a motion of mainUnit alone does not
    // carry them.
    Object* unit =
        decoStyle::Node(ship, side ? "gearUnitR" : "gearUnitL", {sx * 0.82f, 0.3f, -0.9f});
    // Odd gears sit 0.12 higher and each is 0.45 further along z, so neighbouring centres are
    // about 0.47 apart. With a disc of 0.22 and teeth reaching 0.3, the teeth run into the next
    // gear.
    for (int g = 0; g < 4; ++g) {
      Object* gear = decoStyle::Node(
          unit, "gear" + std::to_string(g),
          {sx * 0.05f, 0.12f * static_cast<float>(g % 2), 0.45f * static_cast<float>(g)});
      // Lays the gear on its side, with its axis across the ship. The model is built around local
      // y, so spinning a gear means turning it about that axis.
      gear->SetLocalEulerAngles({0, 0, 90});
      decoStyle::Part(gear, "model", decoStyle::Cached("storyGear", [brass] {
                        auto m = std::make_shared<Mesh>();
                        decoStyle::Add(*m, *Primitives::Cylinder(0.22f, 0.08f, 12), {}, brass);
                        for (int t = 0; t < 8; ++t) {
                          // Eight teeth, 45 degrees apart. The angle is kept in degrees for the
                          // tooth's own turn and converted to radians for its place: tooth 2 is at
                          // 90 degrees, so it lands at x 0.25, z 0 and faces outward.
                          const float a = static_cast<float>(t) * 45;
                          const float r = a * kPi / 180;
                          decoStyle::Add(*m, *Primitives::BevelBox({0.1f, 0.08f, 0.1f}, 0.02f),
                                         {{std::sin(r) * 0.25f, 0, std::cos(r) * 0.25f}, {0, a, 0}},
                                         decoStyle::Shade(brass, 0.85f));
                        }
                        return m;
                      }));
    }
  }
  Object* solar = decoStyle::Node(ship, "solarSystemSET", {0, 1.05f, 1.55f});
  // Sun, rings and the two small planets all hang below this node, so turning it moves them
  // together around the sun.
  Object* rotate = decoStyle::Node(solar, "solorSystem_rotate");
  decoStyle::Glow(rotate, "sun", Solid(*Primitives::Sphere(0.13f, 10), {}, Color(1, 0.8f, 0.35f)));
  auto orbits = std::make_shared<Mesh>();
  decoStyle::Add(*orbits, *Primitives::Ring(0.22f, 0.24f, 24), {}, brass);
  decoStyle::Add(*orbits, *Primitives::Ring(0.34f, 0.36f, 24), {}, brass);
  // The small planets ride in the middle of their rings: 0.23 between 0.22 and 0.24, and 0.35
  // between 0.34 and 0.36.
  decoStyle::Add(*orbits, *Primitives::Sphere(0.05f, 6), {{0.23f, 0, 0}}, teal);
  decoStyle::Add(*orbits, *Primitives::Sphere(0.06f, 6), {{0, 0, -0.35f}}, red);
  decoStyle::Part(rotate, "orbits", orbits);
  return ship;
}

// Returns a holder that carries place and heading, with the template's figure as its child.
// Callers add their components to the holder.
Object* Chara(Object* parent, Who who, Vec3 position, float heading) {
  Object* holder = decoStyle::Node(parent, who == Who::kolu ? "kolu" : "sefi", position);
  holder->SetEulerAngles({0, heading, 0});
  Object* chara = eng::Resources::Instantiate(
      who == Who::kolu ? "chara/puzzleChara_kolu" : "chara/puzzleChara_sefi", holder);
  // If the template cannot be made, the caller still gets a valid but empty holder, so its later
  // calls on the result keep working.
  if (!chara) return holder;
  // The figure and its animations only: no puzzle rules, no collider in the set.
  if (auto* rules = chara->GetComponent<puzzleCharaBase>()) eng::Destroy(rules);
  if (auto* box = chara->GetComponent<eng::BoxCollider>()) eng::Destroy(box);
  // Drops any offset the template brings along, so the figure stands exactly at its holder.
  chara->SetLocalPosition({0, 0, 0});
  return holder;
}

namespace {

// The states of a character acting on the star ship, named as storyChara's types.
std::shared_ptr<const eng::AnimatorController> ActingController() {
  // Built on first use and then shared by all actors, which is why it is const: a change would
  // reach every actor at once.
  static const std::shared_ptr<const eng::AnimatorController> controller = [] {
    using eng::AnimationClip;
    using eng::Ease;
    auto c = std::make_shared<eng::AnimatorController>();
    // The clip takes its name from the type number, and below the same name serves as state and
    // trigger, so AnimationName(type) is all that is needed to start one.
    auto clip = [](int type, float length, bool loop) {
      return std::make_shared<AnimationClip>(storyChara::AnimationName(type), length, loop);
    };
    auto look = clip(storyChara::lookRight_onStarShip, 2, true);
    look->Rotation("",
                   {{0, Vec3(0, 0, 0)}, {0.4f, Vec3(0, 55, 0), Ease::smooth}, {2, Vec3(0, 55, 0)}});
    look->Position("", {{0, Vec3(0)}, {1, Vec3(0, 0.04f, 0), Ease::smooth}, {2, Vec3(0)}});
    auto lookUp = clip(storyChara::lookRightUp_shootingStar_onStarShip, 1.2f, false);
    // Starts at yaw 55, where the look clip ends, and finishes at the pose with which the stay
    // clip begins, so the three join without a jump.
    lookUp->Rotation(
        "",
        {{0, Vec3(0, 55, 0)}, {0.5f, Vec3(-25, 60, 0), Ease::outBack}, {1.2f, Vec3(-25, 60, 0)}});
    // First and last key are equal, so the loop closes smoothly.
    auto stay = clip(storyChara::lookRightUpStay_onStarShip, 2, true);
    stay->Rotation("", {{0, Vec3(-25, 60, 0)},
                        {1, Vec3(-22, 58, 0), Ease::smooth},
                        {2, Vec3(-25, 60, 0), Ease::smooth}});
    // A startled hop: up 0.45 in 0.15 s while stretched, landing at 0.4 s squashed, then back to
    // normal size. The yaw goes from 60, as in the stay clip, to 0, where the look clip starts.
    auto bikkuri = clip(storyChara::bikkuri_onStarShip, 0.8f, false);
    bikkuri->Position("", {{0, Vec3(0)},
                           {0.15f, Vec3(0, 0.45f, 0), Ease::out},
                           {0.4f, Vec3(0), Ease::in},
                           {0.8f, Vec3(0)}});
    bikkuri->Scale("", {{0, Vec3(1)},
                        {0.15f, Vec3(0.9f, 1.15f, 0.9f)},
                        {0.4f, Vec3(1.1f, 0.85f, 1.1f)},
                        {0.6f, Vec3(1), Ease::outBack}});
    bikkuri->Rotation("", {{0, Vec3(0, 60, 0)}, {0.3f, Vec3(0, 0, 0), Ease::out}, {0.8f, Vec3(0)}});
    auto swing = clip(storyChara::swingShip_onStarShip, 1.6f, true);
    swing->Rotation("", {{0, Vec3(0, 0, -10)},
                         {0.8f, Vec3(0, 0, 10), Ease::smooth},
                         {1.6f, Vec3(0, 0, -10), Ease::smooth}});
    auto fall = clip(storyChara::fall_onStarShip, 1, false);
    fall->Rotation("", {{0, Vec3(0)}, {0.4f, Vec3(0, 0, 35), Ease::out}, {1, Vec3(10, 0, 50)}});
    fall->Position("", {{0, Vec3(0)}, {1, Vec3(0.5f, -0.05f, 0), Ease::in}});
    auto fallDown = clip(storyChara::fallDownStarShip, 2, false);
    // Takes over the 0.5 sideways shift and the roll of 50 reached by the fall clip. The roll then
    // goes on to 400, nearly one full turn, while the figure drops 6 units.
    fallDown->Position("", {{0, Vec3(0.5f, 0, 0)},
                            {0.3f, Vec3(1.3f, 0.6f, 0), Ease::out},
                            {2, Vec3(2.5f, -6, 0), Ease::in}});
    fallDown->Rotation("", {{0, Vec3(0, 0, 50)}, {2, Vec3(0, 0, 400)}});
    auto run = clip(storyChara::chara_run, 0.36f, true);
    run->Position(
        "", {{0, Vec3(0)}, {0.18f, Vec3(0, 0.12f, 0), Ease::out}, {0.36f, Vec3(0), Ease::in}});
    auto shake = clip(storyChara::shakeStarShip, 0.3f, true);
    shake->Position(
        "", {{0, Vec3(-0.04f, 0, 0)}, {0.15f, Vec3(0.04f, 0.02f, 0)}, {0.3f, Vec3(-0.04f, 0, 0)}});
    for (const auto& s : {look, lookUp, stay, bikkuri, swing, fall, fallDown, run, shake}) {
      c->AddState(s->name(), s);
      c->OnTrigger("", s->name(), s->name());
    }
    // These two one-shot clips lead on to a looping one. The two falling clips have no follower
    // here.
    c->AtEnd(lookUp->name(), stay->name());
    c->AtEnd(bikkuri->name(), look->name());
    return c;
  }();
  return controller;
}

}  // namespace

// Stacks three levels: the seat holds place, heading and the storyChara timeline; the model below
// it is what the clips move; the figure hangs under that. As the clips write the model's position
// and rotation, putting the animator on the seat would overwrite where the actor was placed.
storyChara* ActingChara(Object* parent, Who who, Vec3 position, float heading,
                        std::vector<int> types, std::vector<float> times) {
  Object* seat = decoStyle::Node(parent, who == Who::kolu ? "kolu_actor" : "sefi_actor", position);
  seat->SetLocalEulerAngles({0, heading, 0});
  Object* model = decoStyle::Node(seat, "model");
  model->AddComponent<eng::Animator>(ActingController());
  Chara(model, who, {0, 0, 0}, 0);
  auto* actor = seat->AddComponent<storyChara>();
  actor->model = model;
  actor->animationType = std::move(types);
  actor->time = std::move(times);
  return actor;
}

Object* Planet(Object* parent, Vec3 position, float radius, Color land, Color sea, bool ring) {
  Object* planet = decoStyle::Node(parent, "planet", position);
  auto m = std::make_shared<Mesh>();
  decoStyle::Add(*m, *Primitives::Sphere(radius, 20), {}, sea);
  for (int i = 0; i < 7; ++i) {
    // Latitude stays within 1.2 radians, about 69 degrees, either side of the equator, so land
    // keeps off the poles. The hash does not depend on the arguments, so all planets share one
    // layout, scaled by radius.
    const float lon = Hash(i + 50) * 2 * kPi, lat = (Hash(i + 60) - 0.5f) * 2.4f;
    const Vec3 n(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
    // A lump of 0.35 to 0.55 radii centred at 0.72 reaches 1.07 to 1.27 radii before its
    // roughness, so the land always rises out of the sea.
    decoStyle::Add(*m, *decoStyle::Lump(radius * (0.35f + 0.2f * Hash(i)), 7, i, 0.2f),
                   {n * (radius * 0.72f)}, land);
  }
  if (ring) {
    decoStyle::Add(*m, *Primitives::Ring(radius * 1.35f, radius * 1.7f, 40), {{}, {18, 0, 8}},
                   decoStyle::Mix(land, {1, 1, 1}, 0.4f));
  }
  decoStyle::Part(planet, "model", m);
  return planet;
}

// The tail lies on the -z side of the head, so a comet should be flown toward +z. Its offset of
// 3.5 sizes is half the cone's length of 7.
Object* Comet(Object* parent, Vec3 position, float size) {
  Object* comet = decoStyle::Node(parent, "comet", position);
  decoStyle::Glow(comet, "head", Solid(*Primitives::Sphere(size, 14), {}, Color(1, 0.97f, 0.85f)));
  Object* tail =
      decoStyle::Part(comet, "tail",
                      Solid(*Primitives::Cone(size * 1.1f, size * 7, 12),
                            {{0, 0, -size * 3.5f}, {-90, 0, 0}}, Color(0.75f, 0.9f, 1, 0.45f)));
  // A reference is needed here, since a copy would leave the renderer unchanged. Additive blending
  // makes the tail brighten what is behind it, and unlit shading keeps it independent of the
  // scene's light.
  auto& material = tail->GetComponent<eng::MeshRenderer>()->materials[0];
  material.shading = eng::Material::Shading::unlit;
  material.blend = eng::Material::Blend::additive;
  return comet;
}

Object* StarPiece(Object* parent, Vec3 position, float size, Color color) {
  Object* piece = decoStyle::Node(parent, "starPiece", position);
  auto m = std::make_shared<Mesh>();
  decoStyle::Add(*m, *Primitives::Sphere(size * 0.45f, 8), {}, color);
  for (int i = 0; i < 5; ++i) {
    decoStyle::Add(*m, *Primitives::Cone(size * 0.28f, size * 0.75f, 6),
                   {{}, {0, 0, static_cast<float>(i) * 72}, {1, 1, 0.6f}}, color);
  }
  decoStyle::Glow(piece, "model", m);
  // The halo is a child of the piece and so follows its moves and turns.
  Aura(piece, {0, 0, 0}, size, color);
  return piece;
}

Object* Aura(Object* parent, Vec3 position, float size, Color color) {
  Object* halo = decoStyle::Part(
      parent, "aura",
      Solid(*Primitives::Sphere(size, 10), {}, decoStyle::Mix(color, {1, 1, 1}, 0.5f)));
  halo->SetLocalPosition(position);
  auto& material = halo->GetComponent<eng::MeshRenderer>()->materials[0];
  material.shading = eng::Material::Shading::unlit;
  material.blend = eng::Material::Blend::additive;
  // The white tint keeps the colour baked into the mesh, which is already mixed half-way to white;
  // only the strength is cut to 0.3.
  material.color = Color(1, 1, 1, 0.3f);
  return halo;
}

Object* Bubble(Object* parent, Vec3 position, float radius) {
  Object* bubble = decoStyle::Node(parent, "bubble", position);
  Object* skin = decoStyle::Part(bubble, "model",
                                 Solid(*Primitives::Sphere(radius, 16), {}, Color(0.8f, 0.93f, 1)));
  // Replaces the whole material with a transparent one. Its tint is white, so the pale blue still
  // comes from the mesh's vertices.
  skin->GetComponent<eng::MeshRenderer>()->materials[0] =
      eng::Material::Transparent({1, 1, 1, 0.35f});
  return bubble;
}

// Builds a camera and, if it has to travel, a one-clip animation for it. The aim is worked out at
// both ends, and position and angles run between them with the same easing.
eng::Camera* Lens(Object* parent, Vec3 from, Vec3 to, Vec3 at, float seconds, Color clear) {
  Object* lens = decoStyle::Node(parent, "lens", from);
  lens->SetTag("MainCamera");
  // `at` is in the parent's frame too, so a lens can ride along with a moving piece.
  const Vec3 target = parent ? parent->TransformPoint(at) : at;
  // LookAt takes a world point, hence the conversion above; without a parent the point is already
  // in world space.
  lens->LookAt(target);
  auto* camera = lens->AddComponent<eng::Camera>();
  camera->clearColor = clear;
  camera->fieldOfView = 50;
  camera->farClip = 800;
  // With equal points the lens stays still and gets no animator.
  if (to != from) {
    // A throwaway object placed at the end point and aimed at the target, used only to read the
    // angles the lens must finish with.
    Object* probe = decoStyle::Node(parent, "probe", to);
    probe->LookAt(target);
    eng::AnimationClip move("move", seconds);
    move.Position("", {{0, from}, {seconds, to, eng::Ease::smooth}});
    const Vec3 start = lens->localEulerAngles();
    // Each end angle is rewritten to lie within 180 degrees of its start. From 350 to 10 the
    // difference is -340, whose remainder is 20, so the tween ends at 370 and turns 20 degrees
    // forward instead of 340 back.
    Vec3 end = probe->localEulerAngles();
    // The nearer way round for each angle, so the tween never spins.
    for (int i = 0; i < 3; ++i) end[i] = start[i] + std::remainder(end[i] - start[i], 360.0f);
    move.Rotation("", {{0, start}, {seconds, end, eng::Ease::smooth}});
    eng::Destroy(probe);
    Play(lens, move);
  }
  return camera;
}

// Copies the clip into the controller, so a caller may pass a local one, as Lens does. The clip is
// the only state and so starts without a trigger. Each call adds another Animator, so call it once
// per object.
eng::Animator* Play(Object* o, const eng::AnimationClip& clip) {
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddState(clip.name(), std::make_shared<eng::AnimationClip>(clip));
  return o->AddComponent<eng::Animator>(controller);
}

}  // namespace storySet
