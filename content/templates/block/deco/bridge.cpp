// Bridges: a deck at the top of the cell (characters walk on it as on the
// ground) laid along the block's forward way, with the end pieces
// "model/unConnect_R" at the back end and "model/unConnect_L" at the front.
#include "blocks/terrain/block_bridge.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;
using MeshPtr = std::shared_ptr<eng::Mesh>;

enum class Deck { planks, logs, rope, piles, tiles };

// The path does three jobs: it is the key the template is registered under, the prefix of the mesh
// cache keys, and its last part names the object. The world picks the palette.
struct Look {
  const char* path;
  int world;
  Deck deck;
};

// The cell is one unit wide and centred on the origin, so its top is at 0.5.
constexpr float kTop = 0.5f;

// The mesh is cached under the look's path, so all bridges of one look share it and must not
// change it. The deck runs along z, the block's forward way.
MeshPtr DeckMesh(const Look& look) {
  const decoStyle::Palette& c = decoStyle::Of(look.world);
  return decoStyle::Cached(std::string(look.path) + "/deck", [&] {
    auto m = std::make_shared<eng::Mesh>();
    const eng::Color dark = decoStyle::Shade(c.trunk, 0.75f);
    switch (look.deck) {
      case Deck::planks:
      case Deck::rope:
      case Deck::piles:
        // Four boards with centres at z = -0.375, -0.125, 0.125 and 0.375 fill the cell. At 0.23
        // wide they leave gaps of 0.02; the rope bridge's 0.17 leaves 0.08.
        for (int i = 0; i < 4; ++i) {
          const float w = look.deck == Deck::rope ? 0.17f : 0.23f;
          // The boards are laid a little unevenly: x shifts by -0.02 or 0.02 in turn, and the yaw
          // goes -3, 0, 3, -3 degrees.
          decoStyle::Add(*m, *Primitives::BevelBox({0.86f, 0.08f, w}, 0.02f),
                         {{0.02f * ((i % 2) * 2 - 1), kTop - 0.05f, -0.375f + 0.25f * i},
                          {0, 3.0f * ((i % 3) - 1), 0}},
                         dark, i % 2 ? c.trunk : decoStyle::Shade(c.trunk, 1.1f));
        }
        for (float x : {-0.3f, 0.3f}) {
          // The beam's top, 0.38 + 0.03 = 0.41, meets the underside of the boards, 0.45 - 0.04.
          // Its length of a full cell lets the beams of bridges in a row join.
          decoStyle::Add(*m, *Primitives::BevelBox({0.08f, 0.06f, 1.0f}, 0.015f),
                         {{x, kTop - 0.12f, 0}}, dark);
        }
        if (look.deck == Deck::rope) {
          for (float x : {-0.44f, 0.44f}) {
            // Turned 90 degrees about x, the upright cylinder lies along the deck as a hand rope.
            decoStyle::Add(*m, *Primitives::Cylinder(0.02f, 1.0f, 5),
                           {{x, kTop + 0.3f, 0}, {90, 0, 0}}, c.trunkDark);
            for (int i = 0; i < 3; ++i) {
              decoStyle::Add(*m, *decoStyle::Lump(0.06f, 5, 700 + i, 0.2f),
                             {{x, kTop + 0.3f, -0.3f + 0.3f * i}}, c.leaf);
            }
          }
        }
        if (look.deck == Deck::piles) {
          for (float x : {-0.3f, 0.3f}) {
            // One unit tall and centred, the post reaches from the cell's floor to its top.
            decoStyle::Add(*m, *Primitives::Cylinder(0.08f, 1.0f, 6), {{x, 0, 0}}, dark, c.trunk);
          }
        }
        break;
      case Deck::logs:
        for (int i = 0; i < 4; ++i) {
          // Laid across the deck; with radius 0.12 and its centre 0.12 below kTop, the log just
          // reaches the walking height. Add shades along the solid's own height, so here the
          // colours run from one end of the log to the other.
          decoStyle::Add(*m, *Primitives::Cylinder(0.12f, 0.92f, 7),
                         {{0, kTop - 0.12f, -0.375f + 0.25f * i}, {0, 0, 90}}, dark, c.trunk);
        }
        break;
      case Deck::tiles:
        for (int i = 0; i < 4; ++i) {
          decoStyle::Add(*m, *Primitives::BevelBox({0.8f, 0.07f, 0.2f}, 0.03f),
                         {{0, kTop - 0.05f, -0.375f + 0.25f * i}}, c.rock, c.rockLight);
        }
        break;
    }
    return m;
  });
}

// Both ends of a bridge use this mesh. It is modelled around z = 0, and Build moves each copy to
// its end.
MeshPtr EndMesh(const Look& look) {
  const decoStyle::Palette& c = decoStyle::Of(look.world);
  return decoStyle::Cached(std::string(look.path) + "/end", [&] {
    auto m = std::make_shared<eng::Mesh>();
    // Build makes the same test to choose the unlit Glow part, so the two must change together.
    const bool glow = look.deck == Deck::tiles;
    for (float x : {-0.42f, 0.42f}) {
      if (glow) {
        decoStyle::Add(*m, *Primitives::Sphere(0.08f, 8), {{x, kTop + 0.15f, 0}}, c.glow);
      } else {
        decoStyle::Add(*m, *Primitives::Cylinder(0.06f, 0.5f, 6), {{x, kTop + 0.05f, 0}},
                       decoStyle::Shade(c.trunk, 0.7f), c.trunk);
        decoStyle::Add(*m, *Primitives::Sphere(0.07f, 6), {{x, kTop + 0.3f, 0}}, c.trunkDark);
      }
    }
    return m;
  });
}

eng::Object* Build(eng::Object* parent, const Look& look) {
  const std::string path = look.path;
  // Keeps what follows the last slash, such as "w00_block_bridge_purpleWood".
  eng::Object* o = eng::Object::Create(path.substr(path.rfind('/') + 1), parent);
  o->AddComponent<eng::BoxCollider>();
  o->AddComponent<block_bridge>();
  eng::Object* model = decoStyle::Node(o, "model");
  decoStyle::Part(model, "deck", DeckMesh(look));
  auto end = [&](const char* name, float z) {
    eng::Object* piece = look.deck == Deck::tiles ? decoStyle::Glow(model, name, EndMesh(look))
                                                  : decoStyle::Part(model, name, EndMesh(look));
    piece->SetLocalPosition({0, 0, z});
  };
  end("unConnect_R", -0.45f);
  end("unConnect_L", 0.45f);
  return o;
}

struct Registrar {
  Registrar() {
    // Static because the registered builders hold references to these entries and run long after
    // the constructor has returned.
    static const Look kLooks[] = {
        {"block/object/w00_block_bridge_purpleWood", 0, Deck::planks},
        {"block/object/w01_block_bridge_woodLog", 1, Deck::logs},
        {"block/object/w02_block_bridge_tsutaTsuribashi", 2, Deck::rope},
        {"block/object/w03_block_bridge_woodPile", 3, Deck::piles},
        {"block/object/w04_block_bridge_jungleWood", 4, Deck::planks},
        {"block/object/w05_block_bridge_cobaltWoodLog", 5, Deck::logs},
        {"block/object/block_bridge_mineWood", 6, Deck::piles},
        {"block/object/w07_block_bridge_spaceDust", 7, Deck::tiles},
    };
    for (const Look& look : kLooks) {
      eng::Resources::Register(look.path,
                               [&look](eng::Object* parent) { return Build(parent, look); });
    }
  }
} reg;

}  // namespace
