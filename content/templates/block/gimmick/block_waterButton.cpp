// "block/gimmick/block_waterButton": a stone base with a round water-blue
// cap ("buttonObject") that sinks while a character stands in the cell.
#include "blocks/gimmick/block_waterButton.h"

#include "blocks/gimmick/point_waterButton.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto base = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, -0.46f, 0}, {0.8f, 0.08f, 0.8f}, {0.60f, 0.62f, 0.65f});
    return gimmickShapes::Finish(m);
  }();
  static const auto cap = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddCylinder(*m, 0, {0, -0.36f, 0}, 0.3f, 0.12f, {0.20f, 0.55f, 0.95f});
    gimmickShapes::AddSphere(*m, 1, {0, -0.28f, 0}, 0.08f, {0.85f, 0.95f, 1.0f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_waterButton", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_waterButton>();
  gimmickShapes::Part(o, "base", base);
  gimmickShapes::Part(o, "buttonObject", cap);
  return o;
}

eng::TemplateRegistrar reg(point_waterButton::kBlockPath, Build);

}  // namespace
