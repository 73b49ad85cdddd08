// Scattered patches on the top face of a ground cell: the small pieces under
// "grassOrigin" (about one cell tall at scale 1, sized down by the block) are
// copied around it and then hidden.
#include "blocks/terrain/block_grassSpread.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;
using MeshPtr = std::shared_ptr<eng::Mesh>;

// Builds ground-cover templates from a table of looks, each tied to a resource path. At static
// initialisation the registrar hands every path a callback; when that callback is called, Build
// makes an object with the spreading component and hangs three small meshes under the
// "grassOrigin" child. Asset picks the shape by kind and the colours by world, and stores each
// mesh under path and index. The table must outlive registration, since the callbacks refer to its
// rows.
enum class Kind { star, lawn, flowers, pebbles, mushrooms, miniPoles, weed };

struct Look {
  const char* path;
  int world;
  Kind kind;
  float tilt;                   // the template's own tilt, degrees
  // Alpha 0 marks the tint as unset. Rows that give only three components rely on Color filling in
  // an alpha above zero.
  eng::Color tint{0, 0, 0, 0};  // replaces the palette's leaf colours when set
};

constexpr int kAssets = 3;

MeshPtr Asset(const Look& look, int i) {
  // Taken by value, not by reference as elsewhere, because the tint below overwrites three of its
  // entries and must not reach the shared palette.
  decoStyle::Palette c = decoStyle::Of(look.world);
  if (look.tint.a > 0) {
    c.leafDark = decoStyle::Shade(look.tint, 0.7f);
    c.leaf = look.tint;
    c.leafLight = decoStyle::Mix(look.tint, {1, 1, 1}, 0.35f);
  }
  // The key holds path and index only, so two rows with the same path would collide even if their
  // kind or tint differed. The builder captures locals by reference and therefore has to run
  // before Asset returns.
  return decoStyle::Cached(std::string(look.path) + "/" + std::to_string(i), [&] {
    auto m = std::make_shared<eng::Mesh>();
    // Worlds are 19 apart and i is at most 2, so seeds of different worlds never meet: world 5,
    // piece 2 gives 1400 + 95 + 2 = 1497. Looks of one world share seeds, so the two cobalt tufts
    // differ in colour alone.
    const int seed = 1400 + 19 * look.world + i;
    switch (look.kind) {
      case Kind::star:
        decoStyle::Tuft(*m, {0, 0, 0}, 6, 0.35f, c.leaf, c.leafLight, seed, 55);
        break;
      case Kind::lawn:
        // The size argument grows with the index, 0.45, 0.55, 0.65, and only the middle piece
        // takes the lightest leaf colour.
        decoStyle::Tuft(*m, {0, 0, 0}, 5, 0.45f + 0.1f * i, c.leafDark,
                        i == 1 ? c.leafLight : c.leaf, seed, 18);
        break;
      case Kind::flowers: {
        // One petal colour per piece, indexed by i; raising kAssets needs more colours here.
        const eng::Color petals[kAssets] = {c.accent, c.accent2, {1, 1, 1}};
        // A stem 0.4 long centred at 0.2 stands exactly on y 0, and the blossom sits just above
        // its tip at 0.42.
        decoStyle::Add(*m, *Primitives::Cylinder(0.025f, 0.4f, 4), {{0, 0.2f, 0}}, c.leafDark,
                       c.leaf);
        decoStyle::Blossom(*m, {0, 0.42f, 0}, 0.14f, petals[i], {1, 0.9f, 0.4f}, 20);
        break;
      }
      case Kind::pebbles:
        decoStyle::Add(*m, *decoStyle::Lump(0.22f, 6, seed, 0.2f),
                       {{0, 0.06f, 0}, {}, {1, 0.55f, 0.9f}}, decoStyle::Shade(c.rock, 0.8f),
                       c.rockLight);
        break;
      case Kind::mushrooms:
        // Neither i nor the seed is used from here down, so the three pieces of each remaining
        // kind are alike.
        decoStyle::Add(*m, *Primitives::Cylinder(0.05f, 0.25f, 6), {{0, 0.12f, 0}},
                       {0.95f, 0.95f, 0.88f});
        decoStyle::Add(*m, *Primitives::Sphere(0.13f, 8), {{0, 0.26f, 0}, {}, {1, 0.55f, 1}},
                       c.leafLight, decoStyle::Mix(c.leafLight, {1, 1, 0.8f}, 0.6f));
        break;
      case Kind::miniPoles:
        decoStyle::Add(*m, *Primitives::Cylinder(0.06f, 0.3f, 6), {{0, 0.15f, 0}}, c.rock,
                       c.rockLight);
        decoStyle::Add(*m, *Primitives::Sphere(0.065f, 6), {{0, 0.3f, 0}}, c.leafLight);
        break;
      case Kind::weed:
        for (int k = 0; k < 3; ++k) {
          // The sign (k % 2) * 2 - 1 runs -1, 1, -1, so the blades zigzag in both offset and lean.
          // They rise by 0.12 but are 0.14 tall, which leaves them overlapping.
          decoStyle::Add(*m, *Primitives::BevelBox({0.08f, 0.14f, 0.025f}, 0.008f),
                         {{0.03f * ((k % 2) * 2 - 1), 0.07f + 0.12f * k, 0},
                          {0, 0, 14.0f * ((k % 2) * 2 - 1)}},
                         c.leafDark, c.leaf);
        }
        break;
    }
    return m;
  });
}

eng::Object* Build(eng::Object* parent, const Look& look) {
  // The object is named after the last path segment. Without a slash, rfind gives npos, and npos +
  // 1 wraps to 0, so the whole path is used.
  const std::string path = look.path;
  eng::Object* o = eng::Object::Create(path.substr(path.rfind('/') + 1), parent);
  auto* spread = o->AddComponent<block_grassSpread>();
  // The range is symmetric: a tilt of 10 allows -10 to 10, and a tilt of 0 pins both ends to zero.
  spread->randomRotate_min = eng::Vec3(-look.tilt);
  spread->randomRotate_max = eng::Vec3(look.tilt);
  eng::Object* origin = decoStyle::Node(o, "grassOrigin", {0, 0.5f, 0});
  for (int i = 0; i < kAssets; ++i) {
    decoStyle::Part(origin, "asset" + std::to_string(i), Asset(look, i));
  }
  return o;
}

struct Registrar {
  Registrar() {
    // Static storage is required: each callback below keeps a reference to its row and is used
    // after this constructor has ended.
    static const Look kLooks[] = {
        {"block/sub/w01_block_grassSpread_greenStarGrass", 1, Kind::star, 10},
        {"block/sub/w01_block_grassSpread_greenLawn", 1, Kind::lawn, 10},
        {"block/sub/w01_block_grassSpread_greenForestFlower", 1, Kind::flowers, 8},
        {"block/sub/w00_block_grassSpread_purpleLawn", 0, Kind::lawn, 10},
        {"block/sub/w02_block_grassSpread_whiteGreenGrass", 2, Kind::lawn, 10},
        {"block/sub/w02_block_grassSpread_whiteGreenRock", 2, Kind::pebbles, 10},
        {"block/sub/block_grassSpread_greenLightMiniMash", 1, Kind::mushrooms, 8},
        {"block/sub/w03_block_grassSpread_orangeMiniPole", 3, Kind::miniPoles, 0},
        {"block/sub/w03_block_grassSpread_brownGrass", 3, Kind::lawn, 20},
        {"block/sub/w04_block_grassSpread_indigoGrass", 4, Kind::lawn, 20},
        {"block/sub/w05_block_grassSpread_wakame", 5, Kind::weed, 0},
        {"block/sub/w05_block_grassSpread_cobaltBlue", 5, Kind::star, 5, {0.28f, 0.5f, 0.92f}},
        {"block/sub/w05_block_grassSpread_cobaltPink", 5, Kind::star, 5, {0.98f, 0.52f, 0.7f}},
        {"block/sub/w06_block_spreadGrass_bronzeGrass", 6, Kind::lawn, 5},
        {"block/sub/w06_block_grassSpread_bronzeRock", 6, Kind::pebbles, 10},
    };
    for (const Look& look : kLooks) {
      eng::Resources::Register(look.path,
                               [&look](eng::Object* parent) { return Build(parent, look); });
    }
  }
} reg;

}  // namespace
