// Mine timber: the support pole (with or without its overhead rail, or the
// rail alone) and the hanging bronze lantern. Pieces "asset/bottom",
// "asset/middle", "asset/top", one cell each, facing the block's way.
#include "blocks/terrain/block_subPole.h"
#include "blocks/terrain/block_suspend.h"
#include "decoStyle.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;
using MeshPtr = std::shared_ptr<eng::Mesh>;

// Provides mine timber and a hanging lantern, all coloured from one shared palette. The pole
// builder combines post and rail options into bottom, middle and top pieces under "asset"; the
// lantern builder fills the same three names with hanging end, chain and ceiling mount. Meshes are
// cached under fixed keys, so the pole templates share the parts they have in common. Registration
// happens in a static object's constructor.
const decoStyle::Palette& Mine() {
  return decoStyle::Of(6);
}

// The two results need separate keys, because the foot block is merged into the mesh. The shaft is
// a full cell long, so stacked posts join without gaps.
MeshPtr Post(bool foot) {
  return decoStyle::Cached(foot ? "mine/postFoot" : "mine/post", [foot] {
    const auto& c = Mine();
    auto m = std::make_shared<eng::Mesh>();
    decoStyle::Add(*m, *Primitives::BevelBox({0.22f, 1.0f, 0.22f}, 0.03f), {{0, 0, 0}}, c.trunkDark,
                   c.trunk);
    // Bronze bands hold the timber together.
    decoStyle::Add(*m, *Primitives::BevelBox({0.25f, 0.05f, 0.25f}, 0.01f), {{0, 0.3f, 0}},
                   c.accent);
    if (foot) {
      decoStyle::Add(*m, *Primitives::BevelBox({0.4f, 0.1f, 0.4f}, 0.03f), {{0, -0.45f, 0}}, c.rock,
                     c.rockLight);
    }
    return m;
  });
}

// The cross beam at the top of a pole, with the rail on it when `rail`.
MeshPtr Head(bool post, bool rail) {
  // Each combination gets its own key, such as "mine/headPR" for both and "mine/headR" for the
  // rail alone; without this, one variant's mesh would stand in for another.
  const std::string key = std::string("mine/head") + (post ? "P" : "") + (rail ? "R" : "");
  return decoStyle::Cached(key, [post, rail] {
    const auto& c = Mine();
    auto m = std::make_shared<eng::Mesh>();
    if (post) {
      decoStyle::Add(*m, *Primitives::BevelBox({0.22f, 1.0f, 0.22f}, 0.03f), {{0, 0, 0}},
                     c.trunkDark, c.trunk);
      // The beam spans y 0.34 to 0.5, level with the top of the cell, so the rail can lie on it.
      decoStyle::Add(*m, *Primitives::BevelBox({0.9f, 0.16f, 0.2f}, 0.03f), {{0, 0.42f, 0}},
                     c.trunk, decoStyle::Shade(c.trunk, 1.15f));
    }
    if (rail) {
      for (float x : {-0.22f, 0.22f}) {
        // Rails are one full cell long in z and so continue into a neighbouring cell that faces
        // the same way. They cover y 0.5 to 0.56.
        decoStyle::Add(*m, *Primitives::BevelBox({0.05f, 0.06f, 1.0f}, 0.01f), {{x, 0.53f, 0}},
                       decoStyle::Shade(c.accent, 0.7f), c.accent);
      }
      for (float z : {-0.3f, 0.0f, 0.3f}) {
        // The sleepers are 0.62 wide, enough to pass under both rails at x -0.22 and 0.22, and
        // their tops at 0.52 reach slightly into the rails.
        decoStyle::Add(*m, *Primitives::BevelBox({0.62f, 0.04f, 0.1f}, 0.01f), {{0, 0.5f, z}},
                       c.trunkDark);
      }
    }
    return m;
  });
}

eng::Object* BuildPole(eng::Object* parent, const std::string& name, bool post, bool rail) {
  eng::Object* o = eng::Object::Create(name, parent);
  o->AddComponent<block_subPole>();
  eng::Object* asset = decoStyle::Node(o, "asset");
  if (post) {
    decoStyle::Part(asset, "bottom", Post(true));
    decoStyle::Part(asset, "middle", Post(false));
  } else {
    // The rail alone has no post, but empty nodes keep the same three names under "asset" as in
    // the other poles.
    decoStyle::Node(asset, "bottom");
    decoStyle::Node(asset, "middle");
  }
  decoStyle::Part(asset, "top", Head(post, rail));
  return o;
}

eng::Object* BuildLantern(eng::Object* parent) {
  const auto& c = Mine();
  eng::Object* o = eng::Object::Create("w06_block_suspend_bronzeLight", parent);
  o->AddComponent<block_suspend>();
  eng::Object* asset = decoStyle::Node(o, "asset");
  decoStyle::Part(
      asset, "top", decoStyle::Cached("mine/mount", [&c] {
        auto m = std::make_shared<eng::Mesh>();
        // The plate reaches from 0.42 to 0.5 and so touches the ceiling side of the cell; the rod
        // hangs down through the rest.
        decoStyle::Add(*m, *Primitives::BevelBox({0.3f, 0.08f, 0.3f}, 0.02f), {{0, 0.46f, 0}},
                       c.trunkDark, c.trunk);
        decoStyle::Add(*m, *Primitives::Cylinder(0.025f, 0.9f, 5), {{0, 0, 0}}, c.accent);
        return m;
      }));
  decoStyle::Part(asset, "middle", decoStyle::Cached("mine/chain", [&c] {
                    auto m = std::make_shared<eng::Mesh>();
                    for (int i = 0; i < 5; ++i) {
                      // Every other ring is turned by 90 degrees, as in a real chain. The links
                      // lie 0.2 apart from -0.4 to 0.4, so the spacing also stays even from one
                      // stacked cell to the next.
                      decoStyle::Add(*m, *Primitives::Ring(0.03f, 0.07f, 8),
                                     {{0, -0.4f + 0.2f * i, 0}, {90, 90.0f * (i % 2), 0}},
                                     c.accent);
                    }
                    return m;
                  }));
  // The lamp swings under the hanging end, which the block turns.
  eng::Object* lantern = decoStyle::Part(
      decoStyle::Node(asset, "bottom"), "lamp", decoStyle::Cached("mine/lantern", [&c] {
        auto m = std::make_shared<eng::Mesh>();
        // The rod runs from y 0 to 0.5, up to the cell's top edge, where the chain above ends.
        decoStyle::Add(*m, *Primitives::Cylinder(0.025f, 0.5f, 5), {{0, 0.25f, 0}}, c.accent);
        decoStyle::Add(*m, *Primitives::Cone(0.2f, 0.14f, 6), {{0, 0.02f, 0}}, c.accent);
        for (int i = 0; i < 4; ++i) {
          const eng::Quat q = eng::EulerToQuat({0, 45.0f + 90.0f * i, 0});
          // Rotating the 0.13 offset by 45 degrees plus quarter turns puts the bars near x and z
          // 0.09, inside the corners of the 0.24 base plate.
          decoStyle::Add(*m, *Primitives::BevelBox({0.03f, 0.26f, 0.03f}, 0.005f),
                         {q * eng::Vec3(0, 0, 0.13f) + eng::Vec3(0, -0.12f, 0)}, c.trunkDark);
        }
        decoStyle::Add(*m, *Primitives::BevelBox({0.24f, 0.05f, 0.24f}, 0.01f), {{0, -0.26f, 0}},
                       c.accent);
        return m;
      }));
  // As a child of the lantern, the flame follows its swing; "glow" is also the name passed to the
  // animator below.
  decoStyle::Glow(lantern, "glow", decoStyle::Cached("mine/flame", [&c] {
                    auto m = std::make_shared<eng::Mesh>();
                    decoStyle::Add(*m, *Primitives::Sphere(0.1f, 10),
                                   {{0, -0.12f, 0}, {}, {1, 1.3f, 1}}, c.glow);
                    return m;
                  }));
  decoStyle::LampAnimator(lantern, "glow");
  return o;
}

struct Registrar {
  Registrar() {
    // These lambdas capture nothing, so no table has to outlive the constructor. Path and object
    // name are written out separately and must be changed together.
    eng::Resources::Register("block/sub/block_subPole_mineWoodPole", [](eng::Object* p) {
      return BuildPole(p, "block_subPole_mineWoodPole", true, false);
    });
    eng::Resources::Register("block/sub/w06_block_subPole_mineWoodPoleRail", [](eng::Object* p) {
      return BuildPole(p, "w06_block_subPole_mineWoodPoleRail", true, true);
    });
    eng::Resources::Register(
        "block/sub/w06_block_subPole_mineWoodPoleRailOnly", [](eng::Object* p) {
          return BuildPole(p, "w06_block_subPole_mineWoodPoleRailOnly", false, true);
        });
    eng::Resources::Register("block/sub/w06_block_suspend_bronzeLight", BuildLantern);
  }
} reg;

}  // namespace
