// Pole trees and pillars: "asset/bottom", "asset/middle" (copied once per
// cell between) and "asset/top", each one cell centred on its own origin,
// and the child "collider" (one cell from the block's floor up, stretched to
// the height by the block).
#include "blocks/terrain/block_poleTree.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;
using Palette = decoStyle::Palette;

// Assembles pole templates from three stackable pieces, each made for a cell reaching from -0.5 to
// 0.5. The registrar ties each table row to Build, which sets the row's rotation rule on the
// component, adds the pieces under "asset" and puts a separate collider child at the floor.
// PieceMesh draws the shaft and adds what belongs to the foot, middle or top alone. Since the
// middle is repeated, its details recur in each cell between the ends.
enum class Kind { log, leafBall, ivyPillar, rockStack, polie, bronze };

struct Look {
  const char* path;
  int world;
  Kind kind;
  block_poleTree::AngleType angle;  // the template's own rule
};

using MeshPtr = std::shared_ptr<eng::Mesh>;

// The shaft is exactly one cell long so that stacked pieces meet. The knot's centre lies at 0.9 of
// the radius, which sinks part of it into the wood: for radius 0.22 it sits at 0.198 and sticks
// out to about 0.3.
void Trunk(eng::Mesh& m, const Palette& c, float radius, bool knot) {
  decoStyle::Add(m, *Primitives::Cylinder(radius, 1.0f, 7), {{0, 0, 0}}, c.trunkDark, c.trunk);
  if (knot) {
    decoStyle::Add(m, *Primitives::Sphere(radius * 0.45f, 6), {{radius * 0.9f, 0.15f, 0}},
                   c.trunkDark);
  }
}

// Two lumps make the crown, the smaller one up and to the side in proportion to size; only its z
// offset is fixed. It takes seed + 1, so callers should leave a gap between seeds, as 21 and 23
// do.
void LeafBall(eng::Mesh& m, const Palette& c, float y, float size, int seed) {
  decoStyle::Add(m, *decoStyle::Lump(0.5f * size, 7, seed, 0.12f), {{0, y, 0}}, c.leafDark,
                 c.leafLight);
  decoStyle::Add(m, *decoStyle::Lump(0.3f * size, 6, seed + 1, 0.15f),
                 {{0.3f * size, y + 0.28f * size, 0.1f}}, c.leaf, c.leafLight);
}

// The three pieces of a kind: 0 bottom, 1 middle, 2 top.
MeshPtr PieceMesh(const Look& look, int piece) {
  const Palette& c = decoStyle::Of(look.world);
  // Path and piece number form the key, so the path has to be unique among the rows. The builder
  // uses references to this call's locals and must finish within it.
  return decoStyle::Cached(std::string(look.path) + "/" + std::to_string(piece), [&] {
    auto m = std::make_shared<eng::Mesh>();
    switch (look.kind) {
      case Kind::log:
        // The foot is thicker than the rest, and only the repeated middle piece carries a knot.
        Trunk(*m, c, piece == 0 ? 0.26f : 0.22f, piece == 1);
        if (piece == 0) {
          for (int i = 0; i < 4; ++i) {
            const float yaw = 90.0f * i + 45;
            const eng::Quat q = eng::EulerToQuat({0, yaw, 0});
            // The 0.26 offset equals the foot's radius, so the four roots are centred on the bark
            // at 45, 135, 225 and 315 degrees. Change both numbers together.
            decoStyle::Add(*m, *Primitives::Cone(0.1f, 0.4f, 5),
                           {eng::Vec3(0, -0.38f, 0) + q * eng::Vec3(0, 0, 0.26f), {60, yaw, 0}},
                           c.trunkDark, c.trunk);
          }
        }
        // The crown is centred on the cell's upper edge; with size 1.1 its main lump reaches about
        // y 1.05, well above the top cell.
        if (piece == 2) LeafBall(*m, c, 0.5f, 1.1f, 11);
        break;
      case Kind::leafBall:
        decoStyle::Add(*m, *Primitives::Cylinder(0.1f, 1.0f, 6), {{0, 0, 0}}, c.trunkDark, c.trunk);
        if (piece == 2) LeafBall(*m, c, 0.45f, 1.25f, 21);
        if (piece == 1) LeafBall(*m, c, 0.1f, 0.7f, 23);
        break;
      case Kind::ivyPillar: {
        // The pillar's sides lie at 0.31 and the ivy at z 0.32 to 0.34, so only the +z side is
        // overgrown. The strips lean -8, 0 and 8 degrees.
        decoStyle::Add(*m, *Primitives::BevelBox({0.62f, 1.0f, 0.62f}, 0.06f), {{0, 0, 0}}, c.rock,
                       c.rockLight);
        for (int i = 0; i < 3; ++i) {
          decoStyle::Add(*m, *Primitives::BevelBox({0.08f, 0.9f, 0.05f}, 0.02f),
                         {{-0.2f + 0.2f * i, -0.05f, 0.32f}, {0, 0, 8.0f * (i - 1)}}, c.leafDark,
                         c.leaf);
          decoStyle::Add(*m, *decoStyle::Lump(0.07f, 5, i, 0.2f),
                         {{-0.2f + 0.2f * i, 0.2f - 0.2f * i, 0.34f}}, c.leaf);
        }
        if (piece == 2) {
          // The cap spans y 0.42 to 0.58: it wraps the end of the shaft and stands slightly proud
          // of the cell.
          decoStyle::Add(*m, *Primitives::BevelBox({0.78f, 0.16f, 0.78f}, 0.05f), {{0, 0.5f, 0}},
                         c.rockLight);
        }
        break;
      }
      case Kind::rockStack:
        // Stretched by 1.25, the lump has a half height of about 0.525, just over half a cell, so
        // neighbouring rocks press into each other and leave no gap. Seed and turn vary with the
        // piece.
        decoStyle::Add(*m, *decoStyle::Lump(0.42f, 7, 30 + piece, 0.14f),
                       {{0, 0, 0}, {0, 20.0f * piece, 0}, {1, 1.25f, 1}},
                       decoStyle::Shade(c.rock, 0.8f), c.rockLight);
        decoStyle::Add(*m, *Primitives::Cylinder(0.4f, 0.06f, 8), {{0, 0.2f, 0}},
                       decoStyle::Shade(c.rock, 0.7f));
        break;
      case Kind::polie:
        decoStyle::Add(*m, *Primitives::Cylinder(0.14f, 1.0f, 6), {{0, 0, 0}}, c.trunkDark,
                       c.trunk);
        decoStyle::Add(*m, *decoStyle::Lump(0.24f, 6, 50 + piece, 0.1f),
                       {{0, 0.2f, 0}, {}, {1, 0.7f, 1}}, c.leafDark, c.leaf);
        if (piece == 2) {
          decoStyle::Add(*m, *decoStyle::Lump(0.45f, 7, 57, 0.1f),
                         {{0, 0.62f, 0}, {}, {1, 0.8f, 1}}, c.leaf, c.leafLight);
        }
        break;
      case Kind::bronze:
        decoStyle::Add(*m, *Primitives::Cylinder(0.09f, 1.0f, 8), {{0, 0, 0}}, c.trunkDark,
                       c.accent);
        decoStyle::Add(*m, *Primitives::Cylinder(0.14f, 0.08f, 8), {{0, -0.3f, 0}}, c.accent);
        if (piece == 0) {
          // This base spans -0.5 to -0.34, so it rests on the cell's floor.
          decoStyle::Add(*m, *Primitives::BevelBox({0.5f, 0.16f, 0.5f}, 0.04f), {{0, -0.42f, 0}},
                         c.trunkDark, c.accent);
        }
        if (piece == 2) {
          // The cone covers y 0.54 to 0.7 and caps the lamp that Build adds, a ball reaching from
          // 0.31 to 0.61.
          decoStyle::Add(*m, *Primitives::Cone(0.2f, 0.16f, 8), {{0, 0.62f, 0}}, c.accent);
        }
        break;
    }
    return m;
  });
}

eng::Object* Build(eng::Object* parent, const Look& look) {
  const std::string path = look.path;
  eng::Object* o = eng::Object::Create(path.substr(path.rfind('/') + 1), parent);
  auto* pole = o->AddComponent<block_poleTree>();
  pole->angleType = look.angle;
  eng::Object* asset = decoStyle::Node(o, "asset");
  static const char* const kNames[] = {"bottom", "middle", "top"};
  for (int piece = 0; piece < 3; ++piece) {
    eng::Object* node = decoStyle::Part(asset, kNames[piece], PieceMesh(look, piece));
    if (look.kind == Kind::bronze && piece == 2) {
      // The lamp is a child of the top piece, so it moves along with it. Its key and palette are
      // fixed, not taken from the look; a second bronze row for another world would get this same
      // lamp.
      decoStyle::Glow(node, "lamp", decoStyle::Cached("pole/bronzeLamp", [] {
                        auto m = std::make_shared<eng::Mesh>();
                        decoStyle::Add(*m, *Primitives::Sphere(0.15f, 10), {{0, 0.46f, 0}},
                                       decoStyle::Of(6).glow);
                        return m;
                      }));
    }
  }
  // The node's origin is on the floor and the box is centred half a cell above it, so scaling the
  // node in y grows the box upward only. A scale of 3 covers -0.5 to 2.5.
  eng::Object* collider = decoStyle::Node(o, "collider", {0, -0.5f, 0});
  collider->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0.5f, 0}, eng::Vec3{1, 1, 1});
  return o;
}

struct Registrar {
  Registrar() {
    using A = block_poleTree;
    // Must stay static: the callbacks keep references to these rows and read path, kind and angle
    // when an object is built.
    static const Look kLooks[] = {
        {"block/object/w01_block_poleTree_brownWood", 1, Kind::log, A::random90},
        {"block/object/block_poleTree_greenLeafBall", 1, Kind::leafBall, A::randomValue},
        {"block/object/w02_block_poleTree_skyblueTsuta", 2, Kind::ivyPillar, A::random180},
        {"block/object/w03_block_poleTree_orangeRock", 3, Kind::rockStack, A::randomValue},
        {"block/object/block_poleTree_jungleGreen", 4, Kind::leafBall, A::randomValue},
        {"block/object/w00_block_poleTree_purpleDream", 0, Kind::log, A::random90},
        {"block/object/w03_block_poleTree_orangePolieTree", 3, Kind::polie, A::randomValue},
        {"block/object/w05_block_poleTree_cobaltWood", 5, Kind::log, A::random90},
        {"block/object/w06_block_poleTree_bronzePole", 6, Kind::bronze, A::random90},
    };
    for (const Look& look : kLooks) {
      eng::Resources::Register(look.path,
                               [&look](eng::Object* parent) { return Build(parent, look); });
    }
  }
} reg;

}  // namespace
