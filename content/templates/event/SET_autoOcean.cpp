// "event/SET_autoOcean": the world-5 event object with the arrow that shows
// whether the next change raises or lowers the water: a round sea-blue arrow
// in a foam ring that pumps the way the tide goes, sending out ripples. The
// script turns "waterVecEffect" so that its +Z points up or down.
#include "content/templates/block/gimmick/gimmickShapes.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "eventClips.h"
#include "eventShapes.h"
#include "events/puzzleEvent_autoOcean.h"

namespace {

const eng::Color kArrow{0.24f, 0.62f, 0.92f}, kFoam{0.92f, 0.98f, 1.0f, 0.85f};
const eng::Color kRipple{0.8f, 0.94f, 1.0f, 0.8f};

// Rings lie across the arrow (the local XY plane).
std::shared_ptr<eng::Mesh> RingMesh(float inner, float outer, eng::Color c) {
  auto mesh = std::make_shared<eng::Mesh>();
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Ring(inner, outer, 28), {}, {90, 0, 0},
                          eng::Vec3(1), c);
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Ring(inner, outer, 28), {}, {-90, 0, 0},
                          eng::Vec3(1), c);
  return eventShapes::Finish(mesh);
}

eng::Object* Build(eng::Object* parent) {
  static const auto arrow = [] {
    auto mesh = std::make_shared<eng::Mesh>();
    eventShapes::AddArrow(*mesh, 1.5f, 0.16f, kArrow);
    gimmickShapes::AddSphere(*mesh, 0, {0, 0, -0.75f}, 0.17f, kArrow);
    return eventShapes::Finish(mesh);
  }();
  static const auto foam = RingMesh(0.62f, 0.78f, kFoam), ripple = RingMesh(0.5f, 0.6f, kRipple);
  eng::Object* root = eng::Object::Create("SET_autoOcean", parent);
  auto* script = root->AddComponent<puzzleEvent_autoOcean>();
  eng::Object* sign = eng::Object::Create("waterVecEffect", root);
  sign->SetPosition({-5, 6, 0});
  eng::Object* model = eventShapes::Part(sign, "model", arrow);
  eventShapes::Glow(eventShapes::Part(sign, "foam", foam));
  eventShapes::Glow(eventShapes::Part(model, "ripple", ripple));
  sign->AddComponent<eng::Animator>(eventClips::OceanArrow());
  script->waterVecEffect = sign;
  return root;
}

const eng::TemplateRegistrar kOcean("event/SET_autoOcean", Build);

}  // namespace
