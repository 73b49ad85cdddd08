// "event/SET_shootingStar": the world-0 event object with its stars, each with
// the states "open" and "null" and the child "effect_dead".
#include "anim/stateAnimator.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "eventShapes.h"
#include "events/puzzleEvent_shootingStar.h"

namespace {

// Two stars for the characters' columns and one near the centre.
constexpr int kDefaultStars = 3;

eng::Object* BuildStar(eng::Object* parent, int index) {
  eng::Object* star = eng::Object::Create("shootingStar_" + std::to_string(index), parent);
  star->SetPosition(puzzleEvent_shootingStar::parkPos);
  stateAnimator::Add(star, {"open", "null"}, "null");
  auto mesh = std::make_shared<eng::Mesh>();
  eventShapes::AddDiamond(*mesh, {0, 0.45f, 0}, 0.35f, 0.45f, {1.0f, 0.92f, 0.35f});
  eventShapes::AddBox(*mesh, {0, 3, 0}, {0.08f, 5, 0.08f}, {1.0f, 0.98f, 0.8f, 0.5f});
  eventShapes::Part(star, "model", eventShapes::Finish(mesh));
  eventShapes::Effect(star, "effect_dead");
  return star;
}

eng::Object* Build(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("SET_shootingStar", parent);
  auto* script = root->AddComponent<puzzleEvent_shootingStar>();
  for (int i = 0; i < kDefaultStars; ++i) script->shootingStar.push_back(BuildStar(root, i));
  return root;
}

const eng::TemplateRegistrar kStars("event/SET_shootingStar", Build);

}  // namespace
