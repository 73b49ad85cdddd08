// "block/sub/w00_block_streetLight_europa": a dark iron lamp post with a
// curled arm and a warm lantern; "model" swings it softly ("idle").
#include "blocks/terrain/block_streetLight.h"
#include "decoStyle.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"

namespace {

using eng::Primitives;

// Assembles the lamp post on demand for its registered path. The root carries collider and
// component, while post, lamp and glow hang below "model" as a chain of nodes, so that moving a
// node carries everything beneath it.
eng::Object* Build(eng::Object* parent) {
  const decoStyle::Palette& c = decoStyle::Of(0);
  const eng::Color iron{0.24f, 0.2f, 0.32f};
  eng::Object* o = eng::Object::Create("w00_block_streetLight_europa", parent);
  o->AddComponent<eng::BoxCollider>();
  o->AddComponent<block_streetLight>();
  // Lowering the node by half a cell lets the parts measure their height from the floor as y 0.
  eng::Object* model = decoStyle::Node(o, "model", {0, -0.5f, 0});
  decoStyle::Part(
      model, "post", decoStyle::Cached("light/europaPost", [&] {
        auto m = std::make_shared<eng::Mesh>();
        decoStyle::Add(*m, *Primitives::Cylinder(0.16f, 0.12f, 8), {{0, 0.06f, 0}}, iron);
        // The pole spans 0.1 to 1.4: it starts inside the 0.12 base and ends at the arm's height.
        decoStyle::Add(*m, *Primitives::Cylinder(0.045f, 1.3f, 8), {{0, 0.75f, 0}}, iron,
                       decoStyle::Shade(iron, 1.5f));
        decoStyle::Add(*m, *Primitives::Ring(0.03f, 0.12f, 10), {{0.1f, 1.28f, 0}, {90, 0, 0}},
                       iron);
        decoStyle::Add(*m, *Primitives::BevelBox({0.3f, 0.04f, 0.04f}, 0.01f), {{0.14f, 1.4f, 0}},
                       iron);
        return m;
      }));
  eng::Object* lamp = decoStyle::Part(
      model, "lamp", decoStyle::Cached("light/europaLamp", [&] {
        auto m = std::make_shared<eng::Mesh>();
        decoStyle::Add(*m, *Primitives::Cone(0.14f, 0.12f, 6), {{0, 0.04f, 0}}, iron);
        decoStyle::Add(*m, *Primitives::BevelBox({0.16f, 0.03f, 0.16f}, 0.01f), {{0, -0.2f, 0}},
                       iron);
        return m;
      }));
  // The lamp mesh is modelled around its hanging point, then moved here, near the arm's end at x
  // 0.29.
  lamp->SetLocalPosition({0.28f, 1.3f, 0});
  decoStyle::Glow(lamp, "glow", decoStyle::Cached("light/europaGlow", [&] {
                    auto m = std::make_shared<eng::Mesh>();
                    decoStyle::Add(*m, *Primitives::Sphere(0.1f, 10),
                                   {{0, -0.09f, 0}, {}, {1, 1.2f, 1}}, c.glow);
                    return m;
                  }));
  // The path is relative to "model", so it must match the names given to the lamp and glow nodes
  // above.
  decoStyle::LampAnimator(model, "lamp/glow");
  return o;
}

eng::TemplateRegistrar reg("block/sub/w00_block_streetLight_europa", Build);

}  // namespace
