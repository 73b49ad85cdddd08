// "block/gimmick/block_ice": a pale blue, glossy slab filling its cell.
#include "blocks/gimmick/block_ice.h"

#include "blocks/gimmick/point_ice.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto mesh = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, -0.05f, 0}, {1, 0.9f, 1}, {0.70f, 0.88f, 0.98f, 0.9f});
    gimmickShapes::AddBox(*m, 0, {0, 0.42f, 0}, {0.96f, 0.06f, 0.96f}, {0.92f, 0.98f, 1.0f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_ice", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_ice>();
  gimmickShapes::Part(o, "model", mesh);
  return o;
}

eng::TemplateRegistrar reg(point_ice::kBlockPath, Build);

}  // namespace
