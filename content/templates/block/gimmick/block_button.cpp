// "block/gimmickOperator/block_button": a low stone ring with a round cap
// ("buttonObject", painted in the circuit colour) that sinks while pressed,
// and the sound sets "SE_pushDown" and "SE_pushUp".
#include "blocks/gimmick/block_button.h"

#include <utility>

#include "blocks/gimmick/point_button.h"
#include "core/soundSource.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto base = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, -0.46f, 0}, {0.86f, 0.08f, 0.86f}, {0.55f, 0.55f, 0.58f});
    return gimmickShapes::Finish(m);
  }();
  static const auto cap = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddCylinder(*m, 0, {0, -0.36f, 0}, 0.32f, 0.14f, {1, 1, 1});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_button", parent);
  // Below the characters' step rays, so the cell stays walkable.
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, -0.45f, 0}, eng::Vec3{0.9f, 0.1f, 0.9f});
  auto* button = o->AddComponent<block_button>();
  gimmickShapes::Part(o, "base", base);
  button->buttonObject = gimmickShapes::Part(o, "buttonObject", cap);
  button->paintGimmickColorMesh = button->buttonObject;
  for (auto [set, clip] : {std::pair{"SE_pushDown", "buttonDown"}, {"SE_pushUp", "buttonUp"}}) {
    soundSource::Effect(eng::Object::Create("SE", eng::Object::Create(set, o)), clip);
  }
  return o;
}

eng::TemplateRegistrar reg(point_button::kBlockPath, Build);

}  // namespace
