// Rocks of every world and the little star ship: "model" holds the shapes
// (one shown at random where the template says so); the rock fills its cell
// from the floor (y -0.5) up.
#include "blocks/terrain/block_rock.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;
using MeshPtr = std::shared_ptr<eng::Mesh>;

// Makes rock templates whose number of shapes is set per table row. A registered callback leads to
// Build, which puts collider and rock component on the root, then fills the "model" child with one
// mesh per variant and turns on random choice if there are several. Shape generates each mesh from
// palette, variant and a seed derived from both world and variant. Nearly every kind is fitted to
// the floor at y -0.5, with the Boulder helper as the base for several of them.
enum class Kind { boulder, mossy, layered, coral, crystal, ship };

struct Look {
  const char* path;
  int world;
  Kind kind;
  int variants;
};

// The lump's centre is raised by its own scaled radius, so its nominal underside stays at -0.5 for
// any height. With height 0.9 the centre is at -0.104 and the top near 0.29. The small side stone
// ignores height.
void Boulder(eng::Mesh& m, const decoStyle::Palette& c, int seed, float height) {
  decoStyle::Add(m, *decoStyle::Lump(0.44f, 7, seed, 0.16f),
                 {{0, -0.5f + 0.44f * height, 0}, {0, 0, 0}, {1, height, 0.95f}},
                 decoStyle::Shade(c.rock, 0.75f), c.rockLight);
  decoStyle::Add(m, *decoStyle::Lump(0.2f, 6, seed + 3, 0.2f), {{0.3f, -0.36f, 0.25f}},
                 decoStyle::Shade(c.rock, 0.7f), c.rock);
}

MeshPtr Shape(const Look& look, int variant) {
  const decoStyle::Palette& c = decoStyle::Of(look.world);
  // Path and variant identify the mesh, so a path may not be repeated in the table. The captured
  // references are valid only during this call.
  return decoStyle::Cached(std::string(look.path) + "/" + std::to_string(variant), [&] {
    auto m = std::make_shared<eng::Mesh>();
    // Steps of 10 leave room for the small offsets added below, up to 5, without running into the
    // next variant's seeds.
    const int seed = 100 * look.world + 10 * variant;
    switch (look.kind) {
      case Kind::boulder:
        Boulder(*m, c, seed, 0.9f + 0.15f * variant);
        break;
      case Kind::mossy:
        Boulder(*m, c, seed, 0.85f + 0.15f * variant);
        // The flattened moss lump rises with the variant to follow the taller boulder. For variant
        // 0 it spans about 0.06 to 0.34, over a rock top near 0.25.
        decoStyle::Add(*m, *decoStyle::Lump(0.34f, 7, seed + 5, 0.12f),
                       {{-0.04f, 0.2f + 0.08f * variant, 0}, {}, {1.05f, 0.42f, 1.0f}}, c.leafDark,
                       c.leafLight);
        break;
      case Kind::layered:
        for (int i = 0; i < 3; ++i) {
          const float r = 0.44f - 0.09f * i;
          // Each layer is smaller and higher than the one below, with radii 0.44, 0.35 and 0.26.
          // Variant 0 drifts toward +x, any other variant toward -x.
          decoStyle::Add(*m, *decoStyle::Lump(r, 8, seed + i, 0.08f),
                         {{0.04f * i * (variant ? -1 : 1), -0.36f + 0.27f * i, 0},
                          {0, 30.0f * i, 0},
                          {1, 0.45f, 1}},
                         decoStyle::Shade(c.rock, 0.8f + 0.1f * i), i == 1 ? c.rockLight : c.rock);
        }
        break;
      case Kind::coral: {
        decoStyle::Add(*m, *decoStyle::Lump(0.3f, 6, seed, 0.1f),
                       {{0, -0.45f, 0}, {}, {1.2f, 0.3f, 1.2f}}, c.rock, c.rockLight);
        const eng::Color coral = variant % 2 ? c.accent : c.accent2;
        for (int i = 0; i < 5; ++i) {
          const float yaw = 72.0f * i + 17.0f * variant, tilt = 18.0f + 9.0f * (i % 3);
          // The lengths cycle through 0.45, 0.55 and 0.65, and adding the variant shifts which
          // branch gets which.
          const float h = 0.45f + 0.1f * ((i + variant) % 3);
          const eng::Quat q = eng::EulerToQuat({tilt, yaw, 0});
          // The unit-long capsule is scaled by h and moved h / 2 along its own tilted axis, which
          // keeps the foot at the same point inside the base. Scale and offset must use the same
          // h.
          decoStyle::Add(
              *m, *Primitives::Capsule(0.07f, 1.0f, 6),
              {eng::Vec3(0, -0.4f, 0) + q * eng::Vec3(0, h * 0.5f, 0), {tilt, yaw, 0}, {1, h, 1}},
              decoStyle::Shade(coral, 0.8f), decoStyle::Mix(coral, {1, 1, 1}, 0.35f));
        }
        break;
      }
      case Kind::crystal: {
        // A low boulder serves as the bed. Its top is near -0.1, so crystals starting at y -0.2
        // are rooted inside it.
        Boulder(*m, c, seed, 0.45f);
        for (int i = 0; i < 4; ++i) {
          // The first crystal is upright and tallest, ending near y 0.55; the other three lean 28
          // degrees at quarter turns, leaving one side open.
          const float yaw = 90.0f * i + 25.0f * variant, tilt = i == 0 ? 0.0f : 28.0f;
          const float h = i == 0 ? 0.75f : 0.45f;
          const eng::Quat q = eng::EulerToQuat({tilt, yaw, 0});
          decoStyle::Add(
              *m, *Primitives::Cone(0.12f, 1.0f, 6),
              {eng::Vec3(0, -0.2f, 0) + q * eng::Vec3(0, h * 0.5f, 0), {tilt, yaw, 0}, {1, h, 1}},
              decoStyle::Shade(c.accent2, 0.7f), decoStyle::Mix(c.accent2, {1, 1, 1}, 0.5f));
        }
        break;
      }
      case Kind::ship: {
        // The ship takes its accents from palette 7, whatever world its row names, and makes no
        // use of the seed.
        const decoStyle::Palette& s = decoStyle::Of(7);
        decoStyle::Add(*m, *Primitives::Sphere(0.42f, 12), {{0, -0.2f, 0}, {}, {1, 0.32f, 1}},
                       {0.70f, 0.72f, 0.80f}, {0.92f, 0.94f, 1.0f});
        decoStyle::Add(*m, *Primitives::Sphere(0.2f, 10), {{0, -0.08f, 0}, {}, {1, 0.9f, 1}},
                       s.accent2, {0.85f, 0.98f, 1.0f});
        for (int i = 0; i < 3; ++i) {
          const eng::Quat q = eng::EulerToQuat({0, 120.0f * i, 0});
          decoStyle::Add(
              *m, *Primitives::Cylinder(0.03f, 0.3f, 5),
              {eng::Vec3(0, -0.38f, 0) + q * eng::Vec3(0, 0, 0.26f), {20, 120.0f * i, 0}},
              {0.5f, 0.5f, 0.58f});
          // At 0.41 from the centre, the lights sit on the rim of the 0.42 hull, each above a leg
          // because both use the same q.
          decoStyle::Add(*m, *Primitives::Sphere(0.05f, 6),
                         {eng::Vec3(0, -0.2f, 0) + q * eng::Vec3(0, 0, 0.41f)}, s.accent);
        }
        break;
      }
    }
    return m;
  });
}

eng::Object* Build(eng::Object* parent, const Look& look) {
  const std::string path = look.path;
  eng::Object* o = eng::Object::Create(path.substr(path.rfind('/') + 1), parent);
  o->AddComponent<eng::BoxCollider>();
  auto* rock = o->AddComponent<block_rock>();
  // With a single shape, as for the ship, there is nothing to choose from and the flag stays
  // false.
  rock->isRandomModel = look.variants > 1;
  eng::Object* model = decoStyle::Node(o, "model");
  for (int v = 0; v < look.variants; ++v) {
    decoStyle::Part(model, "rock" + std::to_string(v), Shape(look, v));
  }
  return o;
}

struct Registrar {
  Registrar() {
    // Static, since each callback holds a reference to its row and reads the variant count from it
    // on every build.
    static const Look kLooks[] = {
        {"block/object/w00_block_purpleRock", 0, Kind::boulder, 3},
        {"block/object/w01_block_greenRock", 1, Kind::mossy, 3},
        {"block/object/w02_block_greenWhiteRock", 2, Kind::mossy, 2},
        {"block/object/w03_block_rock_orangeRock1", 3, Kind::layered, 2},
        {"block/object/w03_block_rock_orangeRock2", 3, Kind::boulder, 2},
        {"block/object/w04_block_rock_indigoRock", 4, Kind::mossy, 3},
        {"block/object/w05_block_rock_cobaltSango", 5, Kind::coral, 2},
        {"block/object/w06_block_rock_bronzeCrystal", 6, Kind::crystal, 2},
        {"block/object/w00_block_starShip", 0, Kind::ship, 1},
    };
    for (const Look& look : kLooks) {
      eng::Resources::Register(look.path,
                               [&look](eng::Object* parent) { return Build(parent, look); });
    }
  }
} reg;

}  // namespace
