// "block/gimmick/block_waterFloat_woodPlate": a wooden raft; its child
// "collider" is what a character stands on, "shadowProjector" throws its
// shadow on the ground below.
#include "blocks/gimmick/block_waterFloat.h"

#include "blocks/gimmick/point_water.h"
#include "blocks/gimmick/shadowProjector.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto mesh = [] {
    auto m = std::make_shared<eng::Mesh>();
    for (int i = 0; i < 3; ++i) {
      const float z = -0.3f + 0.3f * static_cast<float>(i);
      gimmickShapes::AddBox(*m, 0, {0, 0.4f, z}, {0.9f, 0.12f, 0.27f}, {0.72f, 0.50f, 0.28f});
    }
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_waterFloat_woodPlate", parent);
  o->AddComponent<block_waterFloat>();
  // Named "collider": characters treat it as solid ground, not as a block. Its
  // top stands a little above the water block's, so a ray from above meets it first.
  eng::Object::Create("collider", o)
      ->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0.3f, 0}, eng::Vec3{1, 0.5f, 1});
  gimmickShapes::Part(o, "model", mesh);
  eng::Object::Create("shadowProjector", o)->AddComponent<shadowProjector>();
  return o;
}

eng::TemplateRegistrar reg(point_water::kFloatPath, Build);

}  // namespace
