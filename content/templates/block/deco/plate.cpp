// Plates lying on the top face of a ground cell (y 0.5), several variants
// each, one shown at random; characters walk over them.
#include "blocks/terrain/block_plate.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;
using MeshPtr = std::shared_ptr<eng::Mesh>;

// Registers plate templates, each with two alternative meshes as direct children of the object.
// Every row of the look table becomes a callback that runs Build, which asks Variant for mesh 0
// and mesh 1; the kind selects the shape and the world the palette. The heights are baked into the
// meshes from kTop, so the children need no offset of their own. Build leaves both variants in
// place and does not choose between them.
enum class Kind { stones, sand, slabs, fossil, shells, dustCubes };

struct Look {
  const char* path;
  int world;
  Kind kind;
};

constexpr float kTop = 0.5f;

MeshPtr Variant(const Look& look, int v) {
  const decoStyle::Palette& c = decoStyle::Of(look.world);
  // The cache key carries path and variant, so each path may appear in the table only once. The
  // lambda borrows the locals by reference and must run during this call.
  return decoStyle::Cached(std::string(look.path) + "/" + std::to_string(v), [&] {
    auto m = std::make_shared<eng::Mesh>();
    const int seed = 300 + 17 * look.world + v;
    switch (look.kind) {
      case Kind::stones:
        // Variant 0 has three stones, variant 1 four. The first is larger and sits in the middle;
        // the others lie 0.26 out, 2.1 radians apart, close to a third of a turn.
        for (int i = 0; i < 3 + v; ++i) {
          const float a = 2.1f * i + v, r = i == 0 ? 0.0f : 0.26f;
          decoStyle::Add(*m, *decoStyle::Lump(i == 0 ? 0.2f : 0.12f, 7, seed + i, 0.12f),
                         {{std::sin(a) * r, kTop + 0.02f, std::cos(a) * r}, {}, {1, 0.22f, 1}},
                         decoStyle::Shade(c.rock, 0.8f), c.rockLight);
        }
        break;
      case Kind::sand:
        // Half the 0.04 thickness is added to kTop, so the disc's underside lies on the ground
        // face.
        decoStyle::Add(*m, *Primitives::Cylinder(0.42f, 0.04f, 10),
                       {{0, kTop + 0.02f, 0}, {}, {1, 1, 0.85f}}, c.rock, c.rockLight);
        for (int i = 0; i < 3; ++i) {
          // The grains run diagonally, and the variant shifts the line in z: 0 to 0.24 for variant
          // 0, -0.12 to 0.12 for variant 1.
          decoStyle::Add(*m, *decoStyle::Lump(0.05f, 5, seed + i, 0.2f),
                         {{-0.2f + 0.2f * i, kTop + 0.05f, 0.12f * (i - v)}},
                         decoStyle::Shade(c.rock, 0.8f));
        }
        break;
      case Kind::slabs:
        // The slabs cover x -0.44 to 0 and 0.05 to 0.41 before turning, which leaves a narrow
        // joint. The variant turns this one by 2 degrees and lengthens the other from 0.5 to 0.7.
        decoStyle::Add(*m, *Primitives::BevelBox({0.44f, 0.06f, 0.8f}, 0.02f),
                       {{-0.22f, kTop + 0.03f, 0}, {0, 2.0f * v, 0}},
                       decoStyle::Shade(c.rock, 0.85f), c.rockLight);
        decoStyle::Add(*m, *Primitives::BevelBox({0.36f, 0.06f, 0.5f + 0.2f * v}, 0.02f),
                       {{0.23f, kTop + 0.03f, 0.1f}, {0, -4, 0}}, decoStyle::Shade(c.rock, 0.8f),
                       c.rock);
        break;
      case Kind::fossil: {
        decoStyle::Add(*m, *Primitives::Cylinder(0.36f, 0.04f, 9), {{0, kTop + 0.02f, 0}}, c.rock,
                       c.rockLight);
        // An ammonite: shell segments along a spiral.
        for (int i = 0; i < 10; ++i) {
          // Ten segments at 0.7 radians make almost exactly one turn. The last lies 0.238 out with
          // radius 0.084, so the shell ends at 0.322, inside the 0.36 disc.
          const float a = 0.7f * i, r = 0.04f + 0.022f * i;
          decoStyle::Add(*m, *Primitives::Sphere(0.03f + 0.006f * i, 6),
                         {{std::cos(a) * r, kTop + 0.05f, std::sin(a) * r}, {}, {1, 0.5f, 1}},
                         c.accent);
        }
        if (v == 1) {
          decoStyle::Add(*m, *Primitives::BevelBox({0.3f, 0.03f, 0.05f}, 0.01f),
                         {{0.05f, kTop + 0.05f, -0.22f}, {0, 20, 0}}, c.accent);
        }
        break;
      }
      case Kind::shells:
        for (int i = 0; i < 2 + v; ++i) {
          const float a = 2.4f * i + v;
          const eng::Color shell = i % 2 ? c.accent : eng::Color{1.0f, 0.95f, 0.88f};
          for (int rib = 0; rib < 5; ++rib) {
            // The factor 57 turns radians into degrees closely enough for each shell to face away
            // from the centre. Its five ribs fan out from -44 to 44 degrees around that heading.
            const float yaw = 57.0f * a + (rib - 2) * 22.0f;
            decoStyle::Add(*m, *Primitives::Capsule(0.03f, 0.18f, 5),
                           {{std::sin(a) * 0.25f, kTop + 0.03f, std::cos(a) * 0.25f}, {80, yaw, 0}},
                           decoStyle::Shade(shell, 0.85f), shell);
          }
        }
        break;
      case Kind::dustCubes:
        for (int i = 0; i < 4 + v; ++i) {
          // The distance cycles through 0.1, 0.17 and 0.24 while the angle keeps growing, so the
          // cubes scatter instead of forming a ring.
          const float a = 1.7f * i + v, r = 0.1f + 0.07f * (i % 3);
          decoStyle::Add(*m, *Primitives::BevelBox(eng::Vec3(0.08f + 0.02f * (i % 2)), 0.015f),
                         {{std::sin(a) * r, kTop + 0.05f, std::cos(a) * r}, {0, 30.0f * i, 0}},
                         i % 2 ? c.glow : c.accent2);
        }
        break;
    }
    return m;
  });
}

eng::Object* Build(eng::Object* parent, const Look& look) {
  const std::string path = look.path;
  eng::Object* o = eng::Object::Create(path.substr(path.rfind('/') + 1), parent);
  o->AddComponent<block_plate>();
  for (int v = 0; v < 2; ++v) {
    const std::string name = "variant" + std::to_string(v);
    // Dust cubes go through Glow instead of Part, but keep the same child names, so the variants
    // are laid out alike for every kind.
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
    // The rows are static because the registered callbacks hold references to them beyond the
    // constructor.
    static const Look kLooks[] = {
        {"block/sub/plate/block_rockPlate_purpleDream", 0, Kind::stones},
        {"block/sub/block_grasssPlate_sandPlate", 5, Kind::sand},
        {"block/sub/w01_block_rockPlate_rectRock", 1, Kind::slabs},
        {"block/sub/w00_block_rockPlate_purpleRock", 0, Kind::slabs},
        {"block/sub/w03_block_plate_orangeKaseki", 3, Kind::fossil},
        {"block/sub/w04_block_plate_indigoRock", 4, Kind::stones},
        {"block/sub/w05_block_plate_cobaltKaigara", 5, Kind::shells},
        {"block/sub/w07_block_plate_spaceDustCube", 7, Kind::dustCubes},
    };
    for (const Look& look : kLooks) {
      eng::Resources::Register(look.path,
                               [&look](eng::Object* parent) { return Build(parent, look); });
    }
  }
} reg;

}  // namespace
