// Wall plants and ornaments: each variant is a direct child drawn on the
// block's local -Z face (the wall's outside once the block has turned),
// inside the cell's square.
#include "blocks/terrain/block_tsuta.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;
using MeshPtr = std::shared_ptr<eng::Mesh>;

// Registers the wall decorations from one table while static objects are being initialised, and
// builds each on request. The constructor of reg ties every table path to Build, which creates the
// root object, passes the row's flags to block_tsuta and hangs one child per variant under it.
// Variant supplies each child's mesh from the row's palette and shape. A new decoration of an
// existing shape needs just a table row, while a new shape also needs a case in Variant.
enum class Kind { ivy, sandfall, fossil, ropeUp, ropeDown, starFish, gear, dustCubes };

// One table row. The world number picks the palette and feeds the mesh seed; the kind picks the
// shape and also decides in Build whether the child is attached with Glow or Part.
struct Look {
  const char* path;
  int world;
  Kind kind;
  int variants;
  bool randomObject, randomRotate;  // the template's own flags
};

// Lies 0.02 beyond the -0.5 side of a unit cell. Outward is -Z, so pieces that must stand proud of
// others subtract from it: ivy leaves sit at -0.54, in front of their stems at -0.52.
constexpr float kFace = -0.52f;  // just outside the wall's face

// The cache key joins path and variant number, so two rows never share a mesh even when their
// shapes match. The builder captures its inputs by reference and therefore has to run before this
// function returns.
MeshPtr Variant(const Look& look, int v) {
  const decoStyle::Palette& c = decoStyle::Of(look.world);
  return decoStyle::Cached(std::string(look.path) + "/" + std::to_string(v), [&] {
    auto m = std::make_shared<eng::Mesh>();
    // Fixed by world and variant, so a shape comes out the same on each run: world 3, variant 0
    // gives 539.
    const int seed = 500 + 13 * look.world + v;
    switch (look.kind) {
      case Kind::ivy:
        // Variant 0 has two vines, at x -0.3 and 0, tilted -7 and 0 degrees; variant 1 adds a
        // third at x 0.3 tilted 7. A third variant would put a vine at x 0.6, outside the cell.
        for (int vine = 0; vine < 2 + v; ++vine) {
          const float x = -0.3f + 0.3f * vine;
          decoStyle::Add(*m, *Primitives::BevelBox({0.04f, 0.9f, 0.03f}, 0.01f),
                         {{x, 0.02f, kFace}, {0, 0, 7.0f * (vine - 1)}}, c.trunkDark);
          // Leaves alternate left and right of the stem while stepping down from y 0.35 to -0.34.
          // The z scale of 0.35 flattens them against the wall.
          for (int leaf = 0; leaf < 4; ++leaf) {
            decoStyle::Add(*m, *decoStyle::Lump(0.1f, 5, seed + leaf, 0.2f),
                           {{x + 0.07f * ((leaf % 2) * 2 - 1), 0.35f - 0.23f * leaf, kFace - 0.02f},
                            {},
                            {1, 0.9f, 0.35f}},
                           c.leafDark, leaf % 2 ? c.leafLight : c.leaf);
          }
        }
        break;
      case Kind::sandfall:
        decoStyle::Add(*m, *Primitives::BevelBox({0.5f, 1.0f, 0.05f}, 0.02f),
                       {{0.05f * v, 0, kFace}}, c.rock, c.rockLight);
        // A flattened heap centred on the cell's bottom edge and pushed 0.1 further out than the
        // sheet, so the sand seems to pile up at the foot.
        decoStyle::Add(*m, *decoStyle::Lump(0.22f, 6, seed, 0.15f),
                       {{0, -0.5f, kFace - 0.1f}, {}, {1.4f, 0.4f, 1}}, c.rock, c.rockLight);
        break;
      case Kind::fossil:
        for (int i = 0; i < 12; ++i) {
          // Beads follow a widening spiral: the radius grows from 0.04 to 0.315 while the angle
          // reaches 6.82 radians, a little over one turn. They also swell along the way, which
          // gives the shell its taper.
          const float a = 0.62f * i, r = 0.04f + 0.025f * i;
          decoStyle::Add(*m, *Primitives::Sphere(0.035f + 0.006f * i, 6),
                         {{std::cos(a) * r + 0.1f * v, std::sin(a) * r, kFace}, {}, {1, 1, 0.4f}},
                         c.accent);
        }
        break;
      case Kind::ropeUp:
      case Kind::ropeDown: {
        const bool up = look.kind == Kind::ropeUp;
        const float x = -0.15f + 0.3f * v;
        decoStyle::Add(*m, *Primitives::Cylinder(0.035f, 1.0f, 5),
                       {{x, up ? 0.2f : -0.2f, kFace - 0.03f}}, c.trunk,
                       decoStyle::Shade(c.trunk, 1.3f));
        // Knots run from the far end back in steps of 0.4: y 0.6, 0.2, -0.2 for the up rope and
        // the mirror image, -0.6, -0.2, 0.2, for the down rope.
        for (int knot = 0; knot < 3; ++knot) {
          decoStyle::Add(*m, *Primitives::Sphere(0.06f, 6),
                         {{x, (up ? 0.6f : -0.6f) - (up ? 0.4f : -0.4f) * knot, kFace - 0.03f}},
                         c.trunkDark);
        }
        break;
      }
      case Kind::starFish: {
        const eng::Color star = v == 0   ? c.accent
                                : v == 1 ? eng::Color{1.0f, 0.75f, 0.3f}
                                         : c.accent2;
        for (int arm = 0; arm < 5; ++arm) {
          const float roll = 72.0f * arm;
          // The same roll turns both the arm's offset and the cone itself, so each arm points away
          // from the centre. Changing one without the other would leave the arms askew.
          const eng::Quat q = eng::EulerToQuat({0, 0, roll});
          decoStyle::Add(
              *m, *Primitives::Cone(0.08f, 0.26f, 5),
              {q * eng::Vec3(0, 0.13f, 0) + eng::Vec3(0, 0, kFace), {0, 0, roll}, {1, 1, 0.45f}},
              decoStyle::Shade(star, 0.85f), decoStyle::Mix(star, {1, 1, 1}, 0.3f));
        }
        decoStyle::Add(*m, *Primitives::Sphere(0.08f, 6), {{0, 0, kFace}, {}, {1, 1, 0.5f}}, star);
        break;
      }
      case Kind::gear: {
        const float r = 0.22f + 0.06f * v;
        // Cylinders stand along Y, so the 90 degree pitch turns the disc's flat side to the
        // viewer.
        decoStyle::Add(*m, *Primitives::Cylinder(r, 0.06f, 12), {{0, 0, kFace}, {90, 0, 0}},
                       decoStyle::Shade(c.accent, 0.75f), c.accent);
        for (int tooth = 0; tooth < 8; ++tooth) {
          const float roll = 45.0f * tooth;
          // The tooth offset depends on r, so the teeth stay on the rim as the gear grows: 0.25
          // from the centre for variant 0 and 0.31 for variant 1.
          decoStyle::Add(
              *m, *Primitives::BevelBox({0.09f, 0.09f, 0.06f}, 0.01f),
              {eng::EulerToQuat({0, 0, roll}) * eng::Vec3(0, r + 0.03f, 0) + eng::Vec3(0, 0, kFace),
               {0, 0, roll}},
              c.accent);
        }
        decoStyle::Add(*m, *Primitives::Cylinder(0.06f, 0.1f, 8),
                       {{0, 0, kFace - 0.03f}, {90, 0, 0}}, c.trunkDark);
        break;
      }
      case Kind::dustCubes:
        for (int i = 0; i < 4 + v; ++i) {
          // The radius cycles through 0.12, 0.20 and 0.28, and adding v to the angle turns the
          // whole scatter by one radian, so variant 1 is not just variant 0 with a fifth cube.
          const float a = 1.9f * i + v, r = 0.12f + 0.08f * (i % 3);
          decoStyle::Add(*m, *Primitives::BevelBox(eng::Vec3(0.09f), 0.015f),
                         {{std::sin(a) * r, std::cos(a) * r, kFace}, {0, 0, 20.0f * i}},
                         i % 2 ? c.glow : c.accent2);
        }
        break;
    }
    return m;
  });
}

eng::Object* Build(eng::Object* parent, const Look& look) {
  const std::string path = look.path;
  // The object is named after the last path segment, so "block/wall/block_purpleTsuta" gives
  // "block_purpleTsuta". Without a slash, npos + 1 wraps to 0 and the whole path is used.
  eng::Object* o = eng::Object::Create(path.substr(path.rfind('/') + 1), parent);
  auto* wall = o->AddComponent<block_tsuta>();
  wall->isRandomObjectActive = look.randomObject;
  wall->isRandomRotate = look.randomRotate;
  for (int v = 0; v < look.variants; ++v) {
    const std::string name = "variant" + std::to_string(v);
    if (look.kind == Kind::dustCubes) {
      decoStyle::Glow(o, name, Variant(look, v));
    } else {
      decoStyle::Part(o, name, Variant(look, v));
    }
  }
  return o;
}

struct Registrar {
  Registrar() {
    // Must stay static: the registered lambdas keep references to these rows and are called after
    // the constructor has returned.
    static const Look kLooks[] = {
        {"block/wall/block_purpleTsuta", 0, Kind::ivy, 2, true, true},
        {"block/wall/block_wall_sandfall", 3, Kind::sandfall, 1, false, false},
        {"block/wall/w03_block_wall_orangeKaseki", 3, Kind::fossil, 2, true, true},
        {"block/wall/w04_block_wall_indigoRope_up", 4, Kind::ropeUp, 2, true, false},
        {"block/wall/w04_block_wall_indigoRope_down", 4, Kind::ropeDown, 2, true, false},
        {"block/wall/w05_block_wall_cobaltStarFish", 5, Kind::starFish, 3, true, false},
        {"block/wall/w06_block_wall_bronzeGear", 6, Kind::gear, 2, true, true},
        {"block/wall/w06_block_wall_spaceDustCube", 7, Kind::dustCubes, 2, true, true},
    };
    for (const Look& look : kLooks) {
      eng::Resources::Register(look.path,
                               [&look](eng::Object* parent) { return Build(parent, look); });
    }
  }
} reg;

}  // namespace
