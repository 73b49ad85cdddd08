// "block/gimmick/block_switchBridge": a plank deck
// ("model/gimmickBridgeAxie/gimmickBridge", slot 1 its edge in the circuit
// colour) on an axle whose animator swings it into place ("open") or away
// ("close").
#include "blocks/gimmick/block_switchBridge.h"

#include "anim/stateAnimator.h"
#include "blocks/gimmick/point_switchBridge.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  static const auto deck = [] {
    auto m = std::make_shared<eng::Mesh>();
    gimmickShapes::AddBox(*m, 0, {0, 0.38f, 0}, {0.96f, 0.16f, 0.96f}, {0.66f, 0.48f, 0.30f});
    for (float x : {-0.46f, 0.46f}) {
      gimmickShapes::AddBox(*m, 1, {x, 0.48f, 0}, {0.06f, 0.06f, 0.98f}, {1, 1, 1});
    }
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_switchBridge", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_switchBridge>();
  eng::Object* axie = eng::Object::Create("gimmickBridgeAxie", eng::Object::Create("model", o));
  stateAnimator::Add(axie, std::vector<std::string>{"open", "close"}, "close");
  gimmickShapes::Part(axie, "gimmickBridge", deck);
  return o;
}

eng::TemplateRegistrar reg(point_switchBridge::kBlockPath, Build);

}  // namespace
