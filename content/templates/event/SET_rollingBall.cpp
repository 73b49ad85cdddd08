// World-1 templates: the event object "event/SET_rollingBall", the launcher
// "block/event/block_event_rollingBallPoint" with its "model", the ball
// "event/rollingBall" with "effect_dead" and "effect_fallStep", and the hit
// effect "event/rollingBall_hitEffect". The launcher is a striped barrel on a
// wooden cradle, its mouth along its facing; the ball a red and cream toy ball
// that turns as it rolls.
#include <cmath>

#include "content/templates/block/gimmick/gimmickShapes.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/blobShadow.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "eventClips.h"
#include "eventShapes.h"
#include "events/block_event_rollingBallPoint.h"
#include "events/puzzleEvent_rollingBall.h"
#include "events/puzzleEvent_rollingBall_object.h"

namespace {

const eng::Color kWood{0.72f, 0.5f, 0.32f}, kWoodDark{0.52f, 0.34f, 0.22f};
const eng::Color kBarrel{0.36f, 0.58f, 0.86f}, kBand{0.98f, 0.92f, 0.78f};
const eng::Color kMouth{0.16f, 0.14f, 0.22f}, kMouthRim{1.0f, 0.78f, 0.3f};
const eng::Color kBallRed{0.93f, 0.36f, 0.32f}, kBallCream{1.0f, 0.95f, 0.84f};

const eng::Color kDust{0.9f, 0.84f, 0.72f, 0.85f}, kDustDark{0.78f, 0.7f, 0.58f, 0.85f};

eventShapes::Puff Dust(int count) {
  eventShapes::Puff dust;
  dust.start = kDust;
  dust.end = {0.9f, 0.84f, 0.72f, 0};
  dust.count = count;
  dust.size = 0.16f;
  dust.fall = 0.5f;
  return dust;
}

std::shared_ptr<eng::Mesh> DustRing(float radius, float puff) {
  auto mesh = std::make_shared<eng::Mesh>();
  eventShapes::AddPuffRing(*mesh, 10, radius, puff, kDust, kDustDark);
  return eventShapes::Finish(mesh);
}

eng::Object* BuildEvent(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("SET_rollingBall", parent);
  root->AddComponent<puzzleEvent_rollingBall>();
  return root;
}

// The barrel lies along Z; the block turns it about that axis at random,
// which only turns its painted bands.
std::shared_ptr<eng::Mesh> BarrelMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  const auto along = [&](float radius, float length, float z, eng::Color c) {
    gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Cylinder(radius, length, 14), {0, 0, z},
                            {90, 0, 0}, eng::Vec3(1), c);
  };
  along(0.36f, 0.84f, 0, kBarrel);
  along(0.4f, 0.1f, -0.34f, kBand);
  along(0.4f, 0.1f, 0.34f, kBand);
  along(0.38f, 0.08f, 0, kBand);
  for (int i = 0; i < 4; ++i) {
    const float a = glm::radians(45.0f + 90.0f * static_cast<float>(i));
    gimmickShapes::AddSphere(*mesh, 0, {0.36f * std::cos(a), 0.36f * std::sin(a), -0.16f}, 0.06f,
                             kMouthRim, 3, 6);
  }
  return eventShapes::Finish(mesh);
}

std::shared_ptr<eng::Mesh> MouthMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Cylinder(0.26f, 0.04f, 14), {0, 0, 0},
                          {90, 0, 0}, eng::Vec3(1), kMouth);
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Cylinder(0.31f, 0.03f, 14), {0, 0, -0.01f},
                          {90, 0, 0}, eng::Vec3(1), kMouthRim);
  return eventShapes::Finish(mesh);
}

std::shared_ptr<eng::Mesh> CradleMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  for (float z : {-0.28f, 0.28f}) {
    gimmickShapes::AddBevelBox(*mesh, 0, {0, -0.4f, z}, {0.8f, 0.2f, 0.16f}, 0.04f, kWood);
    gimmickShapes::AddBevelBox(*mesh, 0, {0.3f, -0.27f, z}, {0.14f, 0.14f, 0.14f}, 0.03f,
                               kWoodDark);
    gimmickShapes::AddBevelBox(*mesh, 0, {-0.3f, -0.27f, z}, {0.14f, 0.14f, 0.14f}, 0.03f,
                               kWoodDark);
  }
  return eventShapes::Finish(mesh);
}

// A block that lets things pass (canPass): the ball starts behind the
// launcher and rolls through its cell.
eng::Object* BuildLauncher(eng::Object* parent) {
  static const auto barrel = BarrelMesh(), mouth = MouthMesh(), cradle = CradleMesh();
  eng::Object* root = eng::Object::Create("block_event_rollingBallPoint", parent);
  root->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  root->AddComponent<block_event_rollingBallPoint>();
  eventShapes::Part(root, "cradle", cradle);
  eng::Object* model = eventShapes::Part(root, "model", barrel);
  eventShapes::Part(model, "mouth", mouth)->SetLocalPosition({0, 0, 0.43f});
  root->AddComponent<eng::Animator>(eventClips::Launcher());
  return root;
}

// No collider either: characters and stars do not see the ball.
eng::Object* BuildBall(eng::Object* parent) {
  static const auto ball = [] {
    auto mesh = std::make_shared<eng::Mesh>();
    eventShapes::AddStripedBall(*mesh, 0.44f, 4, kBallRed, kBallCream);
    return eventShapes::Finish(mesh);
  }();
  eng::Object* root = eng::Object::Create("rollingBall", parent);
  root->AddComponent<puzzleEvent_rollingBall_object>();
  eventShapes::Part(root, "model", ball)->SetLocalPosition({0, -0.05f, 0});
  root->AddComponent<eng::BlobShadow>()->radius = 0.4f;
  root->AddComponent<eng::Animator>(eventClips::Ball());
  static const auto bigDust = DustRing(0.5f, 0.13f), smallDust = DustRing(0.36f, 0.08f);
  eventShapes::Burst(eventShapes::Effect(root, "effect_dead", Dust(14)), bigDust);
  eventShapes::Burst(eventShapes::Effect(root, "effect_fallStep", Dust(8)), smallDust)
      ->SetLocalPosition({0, -0.45f, 0});
  return root;
}

// A burst of stars where the ball knocks a character away.
eng::Object* BuildHitEffect(eng::Object* parent) {
  static const auto ring = [] {
    auto mesh = std::make_shared<eng::Mesh>();
    eventShapes::AddPuffRing(*mesh, 8, 0.5f, 0.1f, kMouthRim, kBallCream);
    return eventShapes::Finish(mesh);
  }();
  eventShapes::Puff sparks;
  sparks.start = {1.0f, 0.85f, 0.35f, 0.95f};
  sparks.end = {1.0f, 0.55f, 0.3f, 0};
  sparks.count = 18;
  sparks.speed = 2.2f;
  sparks.fall = 3;
  return eventShapes::Burst(eventShapes::Effect(parent, "rollingBall_hitEffect", sparks), ring);
}

const eng::TemplateRegistrar kEvent("event/SET_rollingBall", BuildEvent);
const eng::TemplateRegistrar kLauncher("block/event/block_event_rollingBallPoint", BuildLauncher);
const eng::TemplateRegistrar kBall("event/rollingBall", BuildBall);
const eng::TemplateRegistrar kHit("event/rollingBall_hitEffect", BuildHitEffect);

}  // namespace
