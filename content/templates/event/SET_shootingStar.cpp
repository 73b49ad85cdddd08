// "event/SET_shootingStar": the world-0 event object with its stars, each with
// the states "open" and "null" and the child "effect_dead".
#include "engine/anim/animator.h"
#include "engine/anim/animatorController.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "eventShapes.h"
#include "events/puzzleEvent_shootingStar.h"

namespace {

// "null": parked out of sight; "open": the star streaks down its slanted
// trail onto the aimed cell, bounces and glows there.
std::shared_ptr<const eng::AnimatorController> StarClips() {
  static const auto controller = [] {
    using eng::Vec3;
    auto hidden = std::make_shared<eng::AnimationClip>("null", 0.2f);
    hidden->Scale("model", {{0, Vec3(1)}, {0.2f, Vec3(0), eng::Ease::in}});
    hidden->Position("model", {{0, Vec3(0)}});
    auto fall = std::make_shared<eng::AnimationClip>("open", 0.8f);
    fall->Position("model", {{0, Vec3(0, 8, -4)}, {0.3f, Vec3(0), eng::Ease::in}});
    fall->Rotation("model", {{0, Vec3(-26.6f, 0, 0)},
                             {0.3f, Vec3(-26.6f, 0, 0)},
                             {0.5f, Vec3(0, 180, 0), eng::Ease::out},
                             {0.8f, Vec3(0, 360, 0)}});
    fall->Scale("model", {{0, Vec3(0.6f)},
                          {0.3f, Vec3(1.3f, 0.7f, 1.3f), eng::Ease::in},
                          {0.8f, Vec3(1), eng::Ease::outBack}});
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("null", hidden).AddState("open", fall);
    return c;
  }();
  return controller;
}

// Two stars for the characters' columns and one near the centre.
constexpr int kDefaultStars = 3;

eng::Object* BuildStar(eng::Object* parent, int index) {
  eng::Object* star = eng::Object::Create("shootingStar_" + std::to_string(index), parent);
  star->SetPosition(puzzleEvent_shootingStar::parkPos);
  star->AddComponent<eng::Animator>(StarClips());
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
