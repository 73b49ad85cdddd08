// "block/object/block_oneTree_jungleTree": a bent jungle trunk under broad
// drooping leaves; the child "model" is sized and turned by the block.
#include "blocks/terrain/block_oneTree.h"
#include "blocks/terrain/point_oneTree.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;

// Registers one tree template whose single mesh is merged from trunk sections, leaves and a crown
// lump. Build puts the collider and the tree component on the root and the cached mesh under
// "model", the child that the block scales and turns.
std::shared_ptr<eng::Mesh> Tree() {
  return decoStyle::Cached("oneTree/jungle", [] {
    const decoStyle::Palette& c = decoStyle::Of(4);
    auto m = std::make_shared<eng::Mesh>();
    const auto trunk = Primitives::Cylinder(0.13f, 0.6f, 6);
    // The sections span about -0.52 to 0.08, 0 to 0.6 and 0.54 to 1.02, so they overlap and hide
    // the joints between their different tilts.
    decoStyle::Add(*m, *trunk, {{0, -0.22f, 0}, {0, 0, 6}, {1.15f, 1, 1.15f}}, c.trunkDark,
                   c.trunk);
    decoStyle::Add(*m, *trunk, {{0.05f, 0.3f, 0}, {0, 0, -8}, {1, 1, 1}}, c.trunk, c.trunk);
    decoStyle::Add(*m, *trunk, {{-0.02f, 0.78f, 0}, {0, 0, 10}, {0.8f, 0.8f, 0.8f}}, c.trunk,
                   decoStyle::Shade(c.trunk, 1.2f));
    const auto leaf = Primitives::Sphere(0.5f, 8);
    for (int i = 0; i < 6; ++i) {
      const float yaw = 60.0f * i + (i % 2) * 15;
      const eng::Quat q = eng::EulerToQuat({28, yaw, 0});
      // Yaws run 0, 75, 120, 195, 240, 315. The offset uses the leaf's own rotation, so each inner
      // end stays at the crown.
      decoStyle::Add(*m, *leaf,
                     {eng::Vec3(0, 1.05f, 0) + q * eng::Vec3(0, 0, 0.42f),
                      {28, yaw, 0},
                      {0.42f, 0.07f, 0.95f}},
                     c.leafDark, i % 2 ? c.leafLight : c.leaf);
    }
    decoStyle::Add(*m, *decoStyle::Lump(0.2f, 6, 5, 0.1f), {{0, 1.1f, 0}}, c.leafDark, c.leaf);
    return m;
  });
}

eng::Object* Build(eng::Object* parent) {
  eng::Object* o = eng::Object::Create("block_oneTree_jungleTree", parent);
  o->AddComponent<eng::BoxCollider>();
  o->AddComponent<block_oneTree>();
  decoStyle::Part(o, "model", Tree());
  return o;
}

eng::TemplateRegistrar reg(point_oneTree::BlockPath(point_oneTree::jungleTree), Build);

}  // namespace
