// Fences: "model/panel" runs along the block's local X across the cell,
// "model/pole_R" stands at +X and "model/pole_L" at -X; the block hides a
// pole where the next fence continues.
#include "blocks/terrain/block_fence.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;
using MeshPtr = std::shared_ptr<eng::Mesh>;

// Registers one builder per fence look during static initialisation, then makes fences from those
// rows of plain data. Build creates the object with its collider and block component and hangs a
// panel and two poles under "model". Pole and Panel turn a row into vertex-coloured meshes kept in
// decoStyle's cache under the look's path, so both poles of a fence, and later copies of that
// fence, draw one shared mesh. Changing such a mesh in place would therefore show on each fence of
// that look.
enum class Post { square, round, picket };

struct Look {
  const char* path;
  int world;
  float height;  // above the floor, in cells
  Post post;
  int rails;
  bool ivy, rope;
  eng::Color wood;  // posts and rails
  eng::Color trim;  // caps, bands, rope
};

// The origin lies at the centre of a one-unit cell, so the floor is half a unit down. A piece of
// height h stands on it when centred at kFloor + h / 2.
constexpr float kFloor = -0.5f;

MeshPtr Pole(const Look& look) {
  return decoStyle::Cached(std::string(look.path) + "/pole", [&] {
    auto m = std::make_shared<eng::Mesh>();
    // Poles rise 0.08 above the look's height: a height of 0.65 gives h = 0.73, centred at -0.135
    // and ending at 0.23 before the cap.
    const float h = look.height + 0.08f;
    const eng::Color dark = decoStyle::Shade(look.wood, 0.75f);
    switch (look.post) {
      case Post::square:
        decoStyle::Add(*m, *Primitives::BevelBox({0.16f, h, 0.16f}, 0.03f),
                       {{0, kFloor + h * 0.5f, 0}}, dark, look.wood);
        decoStyle::Add(*m, *Primitives::BevelBox({0.21f, 0.06f, 0.21f}, 0.02f),
                       {{0, kFloor + h, 0}}, look.trim);
        break;
      case Post::round:
        decoStyle::Add(*m, *Primitives::Cylinder(0.07f, h, 7), {{0, kFloor + h * 0.5f, 0}}, dark,
                       look.wood);
        decoStyle::Add(*m, *Primitives::Sphere(0.08f, 7), {{0, kFloor + h, 0}}, look.trim);
        break;
      case Post::picket:
        decoStyle::Add(*m, *Primitives::BevelBox({0.12f, h, 0.08f}, 0.02f),
                       {{0, kFloor + h * 0.5f, 0}}, dark, look.wood);
        decoStyle::Add(*m, *Primitives::Cone(0.09f, 0.12f, 4),
                       {{0, kFloor + h + 0.06f, 0}, {0, 45, 0}}, look.wood);
        break;
    }
    return m;
  });
}

MeshPtr Panel(const Look& look) {
  return decoStyle::Cached(std::string(look.path) + "/panel", [&] {
    auto m = std::make_shared<eng::Mesh>();
    // Only the ivy reads this palette; rails, rope and balusters take their colours from the look
    // itself.
    const decoStyle::Palette& c = decoStyle::Of(look.world);
    const eng::Color dark = decoStyle::Shade(look.wood, 0.8f);
    for (int r = 0; r < look.rails; ++r) {
      // A single rail sits at 0.7 of the height, a pair at 0.35 and 0.8. With two rails and a
      // height of 0.65 that gives y = -0.2725 and 0.02.
      const float y = kFloor + look.height * (look.rails == 1 ? 0.7f : 0.35f + 0.45f * r);
      if (look.rope) {
        // The cylinder stands along Y, so the quarter turn about Z lays it along X, where its
        // length of 1 spans the cell.
        decoStyle::Add(*m, *Primitives::Cylinder(0.025f, 1.0f, 5), {{0, y, 0}, {0, 0, 90}},
                       look.trim);
      } else {
        decoStyle::Add(*m, *Primitives::BevelBox({1.0f, 0.07f, 0.06f}, 0.015f), {{0, y, 0}}, dark,
                       look.wood);
      }
    }
    if (look.post == Post::picket || look.post == Post::square) {
      // Balusters or pickets between the poles.
      for (int i = -1; i <= 1; ++i) {
        // Balusters between square posts stop at 0.7 of the height, level with the centre of a
        // single rail. Pickets go on to 0.85 and so pass the upper rail of a pair at 0.8.
        const float h = look.height * (look.post == Post::square ? 0.7f : 0.85f);
        decoStyle::Add(*m, *Primitives::Cylinder(0.035f, h, 6), {{0.25f * i, kFloor + h * 0.5f, 0}},
                       dark, look.wood);
      }
    }
    if (look.ivy) {
      for (int i = 0; i < 4; ++i) {
        // The leaves step along X from -0.35 to 0.37 and alternate between 0.45 and 0.57 of the
        // height; separate seeds keep them from repeating one outline.
        decoStyle::Add(
            *m, *decoStyle::Lump(0.07f, 5, 900 + i, 0.2f),
            {{-0.35f + 0.24f * i, kFloor + look.height * (0.45f + 0.12f * (i % 2)), 0.04f},
             {},
             {1, 0.8f, 0.5f}},
            c.leafDark, c.leaf);
      }
    }
    return m;
  });
}

eng::Object* Build(eng::Object* parent, const Look& look) {
  const std::string path = look.path;
  // Keeps the part after the last slash as the object's name. Without a slash rfind returns npos,
  // and adding 1 wraps to 0, so the whole path is kept.
  eng::Object* o = eng::Object::Create(path.substr(path.rfind('/') + 1), parent);
  o->AddComponent<eng::BoxCollider>();
  o->AddComponent<block_fence>();
  eng::Object* model = decoStyle::Node(o, "model");
  decoStyle::Part(model, "panel", Panel(look));
  decoStyle::Part(model, "pole_R", Pole(look))->SetLocalPosition({0.5f, 0, 0});
  decoStyle::Part(model, "pole_L", Pole(look))->SetLocalPosition({-0.5f, 0, 0});
  return o;
}

struct Registrar {
  Registrar() {
    const decoStyle::Palette& p0 = decoStyle::Of(0);
    const decoStyle::Palette& p1 = decoStyle::Of(1);
    const decoStyle::Palette& p2 = decoStyle::Of(2);
    const decoStyle::Palette& p3 = decoStyle::Of(3);
    const decoStyle::Palette& p4 = decoStyle::Of(4);
    const decoStyle::Palette& p6 = decoStyle::Of(6);
    static const Look kLooks[] = {
        {"block/object/block_fence_rome",
         0,
         0.7f,
         Post::square,
         1,
         false,
         false,
         p0.rockLight,
         {1, 1, 1}},
        {"block/object/w01_block_fence_brownWood", 1, 0.65f, Post::round, 2, false, false, p1.trunk,
         p1.trunkDark},
        {"block/object/w01_block_fence_miniBrownWood", 1, 0.35f, Post::round, 1, false, false,
         p1.trunk, p1.trunkDark},
        {"block/object/w02_block_fence_skyblueWood",
         2,
         0.6f,
         Post::picket,
         2,
         true,
         false,
         {0.66f, 0.84f, 0.96f},
         p2.rockLight},
        {"block/object/w03_block_miniFence_sandFence", 3, 0.35f, Post::round, 1, false, true,
         p3.rockLight, p3.trunk},
        {"block/object/w04_block_miniFence_miniWood", 4, 0.35f, Post::round, 2, false, false,
         p4.leafLight, p4.trunk},
        {"block/object/w05_block_miniFence_cobaltMiniFence",
         5,
         0.4f,
         Post::picket,
         1,
         false,
         true,
         {0.96f, 0.96f, 0.98f},
         {0.24f, 0.46f, 0.88f}},
        {"block/object/w06_block_fence_bronzeWood", 6, 0.65f, Post::square, 2, false, false,
         p6.trunk, p6.accent},
    };
    for (const Look& look : kLooks) {
      // The lambda holds a reference to the row, not a copy. That stays valid because kLooks is
      // static; a plain local array would be gone when the builder runs.
      eng::Resources::Register(look.path,
                               [&look](eng::Object* parent) { return Build(parent, look); });
    }
  }
} reg;

}  // namespace
