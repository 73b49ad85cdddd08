// Tall grass tufts on the top face of a ground cell: "modelArea" holds the
// plants, each with its animator swaying its child "sway".
#include "blocks/terrain/block_grassPole.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;
using MeshPtr = std::shared_ptr<eng::Mesh>;

// Builds the grass blocks, registered by path from the rows of kLooks during static
// initialisation. Build scatters the row's number of plants over the cell's top face and gives
// each its own node, sway child and animator. Plant supplies the mesh from decoStyle's cache, one
// for each look and plant index, so tufts in one block can differ while copies of the block share
// their meshes.
enum class Kind { blades, zenmai, curve, leaf, wakame, dust };

struct Look {
  const char* path;
  int world;
  Kind kind;
  int plants;
  eng::Color base, tip;
};

MeshPtr Plant(const Look& look, int i) {
  const decoStyle::Palette& c = decoStyle::Of(look.world);
  return decoStyle::Cached(std::string(look.path) + "/" + std::to_string(i), [&] {
    auto m = std::make_shared<eng::Mesh>();
    // Gives each plant of a look its own seed: world 4 with i = 2 makes 1126. Worlds are 31 apart,
    // so their ranges stay separate up to 31 plants. Only the blades use it; the other kinds bake
    // the same shape for every index.
    const int seed = 1000 + 31 * look.world + i;
    switch (look.kind) {
      case Kind::blades:
        decoStyle::Tuft(*m, {0, 0, 0}, 5, 0.55f, look.base, look.tip, seed, 16);
        break;
      case Kind::zenmai:
        decoStyle::Add(*m, *Primitives::Cylinder(0.02f, 0.4f, 5), {{0, 0.2f, 0}}, look.base,
                       look.tip);
        // The curled head: beads around a small spiral.
        for (int k = 0; k < 7; ++k) {
          // The beads wind around (y 0.44, z -0.05) in the YZ plane, from 0 to 5.4 radians, while
          // the radius falls from 0.09 to 0.03 and the beads shrink with it. The first lands at z
          // = 0.04, close to the stem's end.
          const float a = 0.9f * k, r = 0.09f - 0.01f * k;
          decoStyle::Add(*m, *Primitives::Sphere(0.035f - 0.003f * k, 6),
                         {{0, 0.44f + std::sin(a) * r, std::cos(a) * r - 0.05f}}, look.tip);
        }
        break;
      case Kind::curve:
        for (int k = 0; k < 4; ++k) {
          // Segments 0.18 long rise in steps of 0.15, so they overlap. The forward shift grows
          // with the square of k (0, 0.03, 0.12, 0.27) and the pitch by 12 degrees, which bends
          // the stalk. Each segment ends in the colour the next one starts with, and the last
          // reaches `tip`.
          decoStyle::Add(*m, *Primitives::Cone(0.05f - 0.01f * k, 0.18f, 4),
                         {{0, 0.09f + 0.15f * k, 0.03f * k * k}, {12.0f * k, 0, 0}, {1, 1, 0.5f}},
                         decoStyle::Mix(look.base, look.tip, 0.25f * k),
                         decoStyle::Mix(look.base, look.tip, 0.25f * (k + 1)));
        }
        break;
      case Kind::leaf:
        for (int k = 0; k < 3; ++k) {
          const float yaw = 120.0f * k + 30;
          decoStyle::Add(*m, *Primitives::Sphere(0.5f, 7),
                         {eng::EulerToQuat({-35, yaw, 0}) * eng::Vec3(0, 0.22f, 0.08f),
                          {-35, yaw, 0},
                          {0.16f, 0.5f, 0.04f}},
                         look.base, look.tip);
        }
        break;
      case Kind::wakame:
        for (int k = 0; k < 5; ++k) {
          // The factor (k % 2) * 2 - 1 is -1 for even and 1 for odd k, so shift and roll swap
          // sides together and the ribbon zigzags. Pieces 0.16 high at steps of 0.14 overlap
          // slightly, and the colour runs on from one to the next.
          decoStyle::Add(*m, *Primitives::BevelBox({0.1f, 0.16f, 0.03f}, 0.01f),
                         {{0.04f * ((k % 2) * 2 - 1), 0.08f + 0.14f * k, 0},
                          {0, 0, 16.0f * ((k % 2) * 2 - 1)}},
                         decoStyle::Mix(look.base, look.tip, 0.2f * k),
                         decoStyle::Mix(look.base, look.tip, 0.2f * (k + 1)));
        }
        break;
      case Kind::dust:
        decoStyle::Add(*m, *Primitives::Cylinder(0.015f, 0.45f, 4), {{0, 0.22f, 0}}, c.leafDark,
                       look.base);
        decoStyle::Add(*m, *Primitives::Sphere(0.05f, 7), {{0, 0.47f, 0}}, look.tip);
        break;
    }
    return m;
  });
}

eng::Object* Build(eng::Object* parent, const Look& look) {
  const std::string path = look.path;
  eng::Object* o = eng::Object::Create(path.substr(path.rfind('/') + 1), parent);
  o->AddComponent<block_grassPole>();
  eng::Object* area = decoStyle::Node(o, "modelArea", {0, 0.5f, 0});
  for (int i = 0; i < look.plants; ++i) {
    // The first plant stands in the middle, the rest on a circle of radius 0.16. Steps of 2.4
    // radians, about 137.5 degrees, keep neighbours in the count far apart: plant 1 lands near
    // (0.11, -0.12).
    const float a = 2.4f * i, r = i == 0 ? 0.0f : 0.16f;
    eng::Object* plant =
        decoStyle::Node(area, "plant" + std::to_string(i), {std::sin(a) * r, 0, std::cos(a) * r});
    // A different yaw for each plant hides that several kinds repeat one shape. It sits on the
    // plant node, apart from the motion of "sway".
    plant->SetLocalEulerAngles({0, 77.0f * i, 0});
    eng::Object* sway = decoStyle::Node(plant, "sway");
    if (look.kind == Kind::dust) {
      decoStyle::Glow(sway, "shape", Plant(look, i));
    } else {
      decoStyle::Part(sway, "shape", Plant(look, i));
    }
    // Wakame swings twice as far as the other kinds and more slowly, 12 degrees over 3.4 s against
    // 6 over 2.2 s.
    decoStyle::PlantAnimator(plant, look.kind == Kind::wakame ? 12 : 6,
                             look.kind == Kind::wakame ? 3.4f : 2.2f);
  }
  return o;
}

struct Registrar {
  Registrar() {
    const auto& p0 = decoStyle::Of(0);
    const auto& p1 = decoStyle::Of(1);
    const auto& p2 = decoStyle::Of(2);
    const auto& p4 = decoStyle::Of(4);
    const auto& p7 = decoStyle::Of(7);
    static const Look kLooks[] = {
        {"block/sub/w00_block_grassPole_purpleDream", 0, Kind::blades, 3, p0.leafDark,
         p0.leafLight},
        {"block/sub/w01_block_grassPole_greenGrass4", 1, Kind::blades, 4, p1.leafDark,
         p1.leafLight},
        {"block/sub/w02_block_grassPole_whiteGreenZenmai", 2, Kind::zenmai, 3, p2.leafDark,
         p2.leaf},
        {"block/sub/w04_block_grassPole_indigoGrass", 4, Kind::blades, 3, p4.leafDark,
         p4.leafLight},
        {"block/sub/w04_block_grassPole_indigoCurveGrassPurple",
         4,
         Kind::curve,
         4,
         {0.36f, 0.24f, 0.56f},
         {0.8f, 0.56f, 0.96f}},
        {"block/sub/w04_block_grassPole_indigoLeafGrass", 4, Kind::leaf, 2, p4.leafDark,
         p4.leafLight},
        {"block/sub/w05_block_grassPole_cobaltWakame_green",
         5,
         Kind::wakame,
         3,
         {0.16f, 0.46f, 0.3f},
         {0.46f, 0.86f, 0.5f}},
        {"block/sub/w05_block_grassPole_cobaltWakame_pink",
         5,
         Kind::wakame,
         3,
         {0.74f, 0.3f, 0.5f},
         {1.0f, 0.66f, 0.8f}},
        {"block/sub/w05_block_grassPole_cobaltWakame_blue",
         5,
         Kind::wakame,
         3,
         {0.16f, 0.3f, 0.7f},
         {0.5f, 0.74f, 1.0f}},
        {"block/sub/w07_block_grassPole_spaceDust", 7, Kind::dust, 4, p7.leafLight, p7.accent2},
    };
    for (const Look& look : kLooks) {
      // The row is captured by reference, so kLooks has to stay static for as long as the builders
      // can be called.
      eng::Resources::Register(look.path,
                               [&look](eng::Object* parent) { return Build(parent, look); });
    }
  }
} reg;

}  // namespace
