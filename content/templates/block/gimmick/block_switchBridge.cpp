// "block/gimmick/block_switchBridge": a plank deck
// ("model/gimmickBridgeAxie/gimmickBridge", slot 1 its edge in the circuit
// colour) on an axle whose animator swings it into place ("open") or away
// ("close").
#include "blocks/gimmick/block_switchBridge.h"

#include "blocks/gimmick/point_switchBridge.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "gimmickClips.h"
#include "gimmickShapes.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  // Planks across the deck, the coloured rails (slot 1) along its sides; in
  // the hinge's space, which sits at the deck's left edge.
  static const auto deck = [] {
    auto m = std::make_shared<eng::Mesh>();
    const eng::Color wood[2] = {{0.78f, 0.58f, 0.36f}, {0.70f, 0.50f, 0.30f}};
    for (int i = 0; i < 5; ++i) {
      const float z = -0.384f + 0.192f * static_cast<float>(i);
      gimmickShapes::AddBevelBox(*m, 0, {0.48f, 0, z}, {0.94f, 0.12f, 0.18f}, 0.025f, wood[i % 2]);
    }
    for (float z : {-0.45f, 0.45f}) {
      gimmickShapes::AddBevelBox(*m, 1, {0.48f, 0.09f, z}, {0.96f, 0.07f, 0.07f}, 0.02f, {1, 1, 1});
    }
    return gimmickShapes::Finish(m);
  }();
  static const auto hinge = [] {
    auto m = std::make_shared<eng::Mesh>();
    const auto post = eng::Primitives::Cylinder(0.5f, 1, 10);
    for (float z : {-0.44f, 0.44f}) {
      gimmickShapes::AddSolid(*m, 0, *post, {-0.47f, 0.32f, z}, {}, {0.1f, 0.3f, 0.1f},
                              {0.46f, 0.44f, 0.46f});
    }
    gimmickShapes::AddSolid(*m, 0, *post, {-0.47f, 0.38f, 0}, {90, 0, 0}, {0.06f, 0.9f, 0.06f},
                            {0.58f, 0.56f, 0.58f});
    return gimmickShapes::Finish(m);
  }();
  eng::Object* o = eng::Object::Create("block_switchBridge", parent);
  o->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  o->AddComponent<block_switchBridge>();
  eng::Object* model = eng::Object::Create("model", o);
  gimmickShapes::Part(model, "hinge", hinge);
  eng::Object* axie = eng::Object::Create("gimmickBridgeAxie", model);
  axie->SetLocalPosition({-0.48f, 0.38f, 0});
  axie->AddComponent<eng::Animator>(gimmickClips::Bridge());
  gimmickShapes::Part(axie, "gimmickBridge", deck);
  return o;
}

eng::TemplateRegistrar reg(point_switchBridge::kBlockPath, Build);

}  // namespace
