// "block/gimmickOperator/block_button": a round stone plinth with a rim and
// a domed cap ("buttonObject", painted in the circuit colour) that sinks
// while pressed, and the sound sets "SE_pushDown" and "SE_pushUp".
#include "blocks/gimmick/block_button.h"

#include <utility>

#include "blocks/gimmick/point_button.h"
#include "core/soundSource.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto base = [] {
    auto m = std::make_shared<eng::Mesh>();
    const auto disc = eng::Primitives::Cylinder(0.5f, 1, 20);
    gimmickShapes::AddSolid(*m, 0, *disc, {0, -0.47f, 0}, {}, {0.88f, 0.06f, 0.88f},
                            {0.80f, 0.77f, 0.72f});
    gimmickShapes::AddSolid(*m, 0, *disc, {0, -0.43f, 0}, {}, {0.76f, 0.04f, 0.76f},
                            {0.62f, 0.60f, 0.58f});
    return gimmickShapes::Finish(m);
  }();
  static const auto cap = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddSolid(*m, 0, *eng::Primitives::Cylinder(0.5f, 1, 20), {0, -0.38f, 0}, {},
                            {0.6f, 0.08f, 0.6f}, {1, 1, 1});
    gimmickShapes::AddSolid(*m, 0, *eng::Primitives::Sphere(0.5f, 20), {0, -0.34f, 0}, {},
                            {0.6f, 0.14f, 0.6f}, {1, 1, 1});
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
