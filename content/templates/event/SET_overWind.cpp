// "event/SET_overWind": the world-2 event object with the direction
// indicator "wind" and the calm and gust effects. The indicator is a round
// sky-blue arrow high above the field with streaks of air gliding along it
// over the field; the script turns it to the next gust's direction.
#include "content/templates/block/gimmick/gimmickShapes.h"
#include "core/soundSource.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/particleSystem.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "eventClips.h"
#include "eventShapes.h"
#include "events/puzzleEvent_overWind.h"

namespace {

const eng::Color kArrow{0.5f, 0.78f, 0.96f}, kArrowTail{0.9f, 0.97f, 1.0f};
const eng::Color kStreak{0.72f, 0.88f, 1.0f, 0.85f};

std::shared_ptr<eng::Mesh> ArrowMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  eventShapes::AddArrow(*mesh, 2.4f, 0.18f, kArrow);
  // Feathers of air at the tail.
  for (float x : {-0.22f, 0.22f}) {
    gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Capsule(0.07f, 0.5f, 8), {x, 0, -0.85f},
                            {90, 0, 0}, eng::Vec3(1), kArrowTail);
  }
  return eventShapes::Finish(mesh);
}

std::shared_ptr<eng::Mesh> StreakMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Capsule(0.1f, 2.4f, 6), {0, 0, 0}, {90, 0, 0},
                          eng::Vec3(1), kStreak);
  return eventShapes::Finish(mesh);
}

eng::Object* Build(eng::Object* parent) {
  static const auto arrow = ArrowMesh(), streak = StreakMesh();
  eng::Object* root = eng::Object::Create("SET_overWind", parent);
  auto* script = root->AddComponent<puzzleEvent_overWind>();
  eng::Object* wind = eng::Object::Create("wind", root);
  wind->SetPosition({0, 4.5f, 0});
  eng::Object* model = eng::Object::Create("model", wind);
  eventShapes::Part(model, "arrow", arrow);
  for (int i = 0; i < eventClips::kWindStreaks; ++i) {
    eventShapes::Glow(eventShapes::Part(model, "streak_" + std::to_string(i), streak));
  }
  wind->AddComponent<eng::Animator>(eventClips::Wind());
  wind->SetActive(false);
  // Calm air: pale motes drifting over the field all the time.
  eventShapes::Puff motes;
  motes.start = {0.95f, 0.98f, 1.0f, 0.5f};
  motes.end = {0.95f, 0.98f, 1.0f, 0};
  motes.speed = 0.3f;
  motes.size = 0.09f;
  motes.lifetime = 3;
  motes.fall = 0;
  script->PS_defaltWind = eventShapes::Effect(root, "PS_defaltWind", motes);
  script->PS_defaltWind->SetPosition({0, 1.8f, 0});
  auto* calm = script->PS_defaltWind->GetComponent<eng::ParticleSystem>();
  calm->loop = calm->playOnAwake = true;
  calm->emissionRate = 6;
  calm->shapeRadius = 5;
  calm->maxParticles = 24;
  // The gust: a puff of air from the arrow.
  eventShapes::Puff gust;
  gust.start = {0.62f, 0.82f, 1.0f, 0.9f};
  gust.end = {0.8f, 0.92f, 1.0f, 0};
  gust.count = 40;
  gust.speed = 2.5f;
  gust.size = 0.5f;
  gust.lifetime = 0.9f;
  gust.fall = 0;
  script->PS_overWind = eventShapes::Effect(root, "PS_overWind", gust);
  script->PS_overWind->SetPosition({0, 1.6f, 0});
  script->PS_overWind->GetComponent<eng::ParticleSystem>()->shapeRadius = 4;
  soundSource::Effect(script->PS_overWind, "wind");  // the gust plays it with its particles
  return root;
}

const eng::TemplateRegistrar kWind("event/SET_overWind", Build);

}  // namespace
