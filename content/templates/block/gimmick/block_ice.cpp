// "block/gimmick/block_ice": a pale blue, glossy slab filling its cell.
#include "blocks/gimmick/block_ice.h"

#include "blocks/gimmick/point_ice.h"
#include "core/soundSource.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

// Builds the ice block around one static mesh shared by all copies: a slab, a paler sheet on top
// and two white glints. The root carries a full-cell collider and block_ice, and a child holds the
// slip sound.
eng::Object* Build(eng::Object* parent) {
  static const auto mesh = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBevelBox(*m, 0, {0, -0.02f, 0}, {1, 0.96f, 1}, 0.05f, {0.68f, 0.86f, 0.97f});
    gimmickShapes::AddBevelBox(*m, 0, {0, 0.46f, 0}, {0.9f, 0.04f, 0.9f}, 0.015f,
                               {0.90f, 0.97f, 1.0f});
    // Glints across the top read as a slippery sheen.
    for (float z : {-0.22f, 0.12f}) {
      // The layers are stacked by height: the pale sheet tops out at y 0.48 and the glints fill
      // 0.48 to 0.49, so they stay visible yet below the collider's top at 0.5.
      gimmickShapes::AddSolid(*m, 0, *eng::Primitives::BevelBox(eng::Vec3(1), 0.1f),
                              {-0.1f + z * 0.5f, 0.485f, z}, {0, 35, 0}, {0.42f, 0.01f, 0.05f},
                              {1, 1, 1});
    }
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_ice", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_ice>();
  gimmickShapes::Part(o, "model", mesh);
  soundSource::Effect(eng::Object::Create("SE_slip", o), "iceSlip");
  return o;
}

eng::TemplateRegistrar reg(point_ice::kBlockPath, Build);

}  // namespace
