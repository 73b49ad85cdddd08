// "block/gimmickOperator/block_switch": a stone stand ("model_switch/dai",
// slot 1 in the circuit colour) with a lever ("gimmickSwitchLever") that
// throws to either side, and the sounds "SE_R" and "SE_L".
#include "blocks/gimmick/block_switch.h"

#include "blocks/gimmick/point_switch.h"
#include "core/soundSource.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto dai = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, -0.3f, 0}, {0.8f, 0.4f, 0.8f}, {0.58f, 0.56f, 0.52f});
    gimmickShapes::AddBox(*m, 1, {0, -0.08f, 0}, {0.84f, 0.06f, 0.84f}, {1, 1, 1});
    return gimmickShapes::Finish(m);
  }();
  static const auto lever = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddCylinder(*m, 0, {0, 0.2f, 0}, 0.05f, 0.45f, {0.40f, 0.30f, 0.22f}, 8);
    gimmickShapes::AddSphere(*m, 1, {0, 0.45f, 0}, 0.1f, {0.95f, 0.92f, 0.85f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_switch", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_switch>();
  eng::Object* model = eng::Object::Create("model_switch", o);
  gimmickShapes::Part(model, "dai", dai);
  gimmickShapes::Part(o, "gimmickSwitchLever", lever)->SetLocalPosition({0, -0.1f, 0});
  soundSource::Effect(eng::Object::Create("SE_R", o), "leverR");
  soundSource::Effect(eng::Object::Create("SE_L", o), "leverL");
  return o;
}

eng::TemplateRegistrar reg(point_switch::kBlockPath, Build);

}  // namespace
