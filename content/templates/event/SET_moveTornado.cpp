// "event/SET_moveTornado" and "event/SET_fireFloor": the danger object with
// its next-position marker "dangerObject/deadLine_next"; the tornado has the
// spiral "dangerObject/deadSpiral", the fire the sound "SE_fireFloorUp" and
// the effect "effect_inSide" copied onto caught characters. The tornado is a
// wall of wind across the field with three spinning funnels and a dashed line
// where it goes next; the fire a sheet of lava with flickering flames and a
// glowing frame at its next level.
#include <cmath>

#include "content/templates/block/gimmick/gimmickShapes.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/particleSystem.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "eventClips.h"
#include "eventShapes.h"
#include "events/puzzleEvent_moveTornado.h"

namespace {

using EventType = puzzleManager::EventType;

// A line across the field (tornado) or a sheet under it (fire), 13 cells wide.
constexpr float kWidth = 13;
// The danger object sits at the characters' height; the ground is half a cell lower.
constexpr float kGround = -0.5f;

const eng::Color kWindBand{0.74f, 0.76f, 0.9f, 0.6f}, kWindPale{0.97f, 0.97f, 1.0f, 0.6f};
const eng::Color kDust{0.88f, 0.82f, 0.72f, 0.75f}, kWall{0.9f, 0.9f, 1.0f, 0.18f};
const eng::Color kWarning{1.0f, 0.42f, 0.36f, 0.9f};
const eng::Color kLava{1.0f, 0.4f, 0.14f, 0.9f}, kLavaLight{1.0f, 0.72f, 0.28f, 0.95f};
const eng::Color kFlame{1.0f, 0.5f, 0.16f, 0.85f}, kFlameCore{1.0f, 0.88f, 0.42f, 0.95f};
const eng::Color kFireRim{1.0f, 0.55f, 0.25f, 0.7f}, kFireVeil{1.0f, 0.6f, 0.3f, 0.1f};

// Three ribbons winding up and out, the shape of a funnel of wind.
std::shared_ptr<eng::Mesh> FunnelMesh(float size) {
  auto mesh = std::make_shared<eng::Mesh>();
  for (int i = 0; i < 3; ++i) {
    auto band = std::make_shared<eng::Mesh>();
    eventShapes::AddHelix(*band, 0.2f * size, 1.25f * size, 4.2f * size, 1.6f, 0.28f * size,
                          i == 1 ? kWindPale : kWindBand);
    gimmickShapes::AddSolid(*mesh, 0, *band, {0, kGround, 0},
                            {0, 120.0f * static_cast<float>(i), 0}, eng::Vec3(1),
                            i == 1 ? kWindPale : kWindBand);
  }
  return eventShapes::Finish(mesh);
}

std::shared_ptr<eng::Mesh> DustMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  gimmickShapes::AddBox(*mesh, 0, {0, kGround + 0.6f, 0}, {kWidth, 1.2f, 0.06f}, kWall);
  for (int i = 0; i < 27; ++i) {
    const float x = -kWidth * 0.5f + 0.5f * static_cast<float>(i);
    const float r = 0.22f + 0.1f * std::fabs(std::sin(1.9f * static_cast<float>(i)));
    gimmickShapes::AddSphere(*mesh, 0, {x, kGround + r * 0.6f, 0.1f * std::sin(3.1f * x)}, r, kDust,
                             4, 8);
  }
  return eventShapes::Finish(mesh);
}

// Dashes across the field with chevrons pointing the way the line moves (-Z).
std::shared_ptr<eng::Mesh> TornadoMarkerMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  for (int i = 0; i < 13; ++i) {
    const float x = -6 + static_cast<float>(i);
    gimmickShapes::AddBox(*mesh, 0, {x, kGround + 0.03f, 0}, {0.55f, 0.04f, 0.14f}, kWarning);
  }
  for (float x : {-4.0f, 0.0f, 4.0f}) {
    for (float side : {-1.0f, 1.0f}) {
      gimmickShapes::AddBox(*mesh, 0, {x + side * 0.16f, kGround + 0.03f, -0.32f},
                            {0.4f, 0.04f, 0.1f}, kWarning);
    }
  }
  return eventShapes::Finish(mesh);
}

eng::Object* BuildTornado(eng::Object* parent) {
  static const auto big = FunnelMesh(1), small = FunnelMesh(0.7f), dust = DustMesh(),
                    marker = TornadoMarkerMesh(), spiral = [] {
                      auto mesh = std::make_shared<eng::Mesh>();
                      eventShapes::AddHelix(*mesh, 0.25f, 0.7f, 2.6f, 2.5f, 0.16f, kWindPale);
                      return eventShapes::Finish(mesh);
                    }();
  eng::Object* root = eng::Object::Create("SET_moveTornado", parent);
  root->AddComponent<puzzleEvent_moveTornado>()->eventType = EventType::w03_moveTornado;
  eng::Object* danger = eng::Object::Create("dangerObject", root);
  danger->SetPosition({0, 0, 7});
  eng::Object* model = eng::Object::Create("model", danger);
  const float xs[eventClips::kTornadoFunnels] = {-4, 0, 4};
  for (int i = 0; i < eventClips::kTornadoFunnels; ++i) {
    eventShapes::Part(model, "funnel_" + std::to_string(i), i == 1 ? big : small)
        ->SetLocalPosition({xs[i], 0, 0});
  }
  eventShapes::Part(model, "dust", dust);
  eng::Object* next = eng::Object::Create("deadLine_next", danger);
  next->SetLocalPosition({0, 0, -puzzleEvent_moveTornado::tornadoStep});
  eventShapes::Glow(eventShapes::Part(next, "model", marker));
  eng::Object* catcher = eng::Object::Create("deadSpiral", danger);
  eventShapes::Part(catcher, "model", spiral)->SetLocalPosition({0, kGround, 0});
  danger->AddComponent<eng::Animator>(eventClips::Tornado());
  danger->SetActive(false);
  return root;
}

std::shared_ptr<eng::Mesh> LavaMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  gimmickShapes::AddBox(*mesh, 0, {0, -0.12f, 0}, {kWidth, 0.24f, kWidth}, kLava);
  for (int i = 0; i < 40; ++i) {
    const float k = static_cast<float>(i);
    const eng::Vec3 at{5.8f * std::sin(2.3f * k), 0.0f, 5.8f * std::cos(1.7f * k + 0.4f)};
    const float r = 0.18f + 0.14f * std::fabs(std::sin(0.9f * k));
    gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Sphere(r, 10), at, {},
                            eng::Vec3(1, 0.35f, 1), kLavaLight);
  }
  return eventShapes::Finish(mesh);
}

// A flame whose foot is its origin, so it flickers up from the lava.
std::shared_ptr<eng::Mesh> FlameMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Cone(0.3f, 0.95f, 10), {0, 0.47f, 0}, {},
                          eng::Vec3(1), kFlame);
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Cone(0.16f, 0.6f, 8), {0.04f, 0.3f, 0.02f},
                          {}, eng::Vec3(1), kFlameCore);
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Cone(0.14f, 0.5f, 8), {0.22f, 0.25f, 0.1f},
                          {0, 0, -18}, eng::Vec3(1), kFlame);
  return eventShapes::Finish(mesh);
}

// A glowing frame round the field at the next level, over a faint veil.
std::shared_ptr<eng::Mesh> FireMarkerMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  const float h = kWidth * 0.5f;
  gimmickShapes::AddBox(*mesh, 0, {0, 0, 0}, {kWidth, 0.02f, kWidth}, kFireVeil);
  for (float s : {-1.0f, 1.0f}) {
    gimmickShapes::AddBox(*mesh, 0, {0, 0, s * h}, {kWidth, 0.08f, 0.12f}, kFireRim);
    gimmickShapes::AddBox(*mesh, 0, {s * h, 0, 0}, {0.12f, 0.08f, kWidth}, kFireRim);
  }
  return eventShapes::Finish(mesh);
}

eng::Object* BuildFireFloor(eng::Object* parent) {
  static const auto lava = LavaMesh(), flame = FlameMesh(), marker = FireMarkerMesh();
  eng::Object* root = eng::Object::Create("SET_fireFloor", parent);
  root->AddComponent<puzzleEvent_moveTornado>()->eventType = EventType::w06_fireFloor;
  eng::Object* danger = eng::Object::Create("dangerObject", root);
  danger->SetPosition({0, -1.5f, 0});
  eng::Object* model = eng::Object::Create("model", danger);
  eventShapes::Glow(eventShapes::Part(model, "glow", lava));
  // Flames round the edge of the sheet, beyond the field, so none pokes up
  // through the ground while the fire is still below it.
  for (int i = 0; i < eventClips::kFireFlames; ++i) {
    const float a = 2 * 3.14159265f * (static_cast<float>(i) + 0.3f) / eventClips::kFireFlames;
    const float r = 5.9f + 0.4f * std::sin(2.7f * static_cast<float>(i));
    eng::Object* f =
        eventShapes::Glow(eventShapes::Part(model, "flame_" + std::to_string(i), flame));
    f->SetLocalPosition({r * std::cos(a), 0, r * std::sin(a)});
  }
  // Embers drifting up from the lava all the time.
  auto* embers = eng::Object::Create("embers", model)->AddComponent<eng::ParticleSystem>();
  embers->loop = embers->playOnAwake = true;
  embers->emissionRate = 10;
  embers->lifetime = 2.2f;
  embers->speed = 0.2f;
  embers->size = 0.14f;
  embers->shapeRadius = 6;
  embers->gravity = {0, 0.5f, 0};
  embers->startColor = kFlameCore;
  embers->endColor = {1.0f, 0.35f, 0.1f, 0};
  embers->maxParticles = 40;
  eng::Object* next = eng::Object::Create("deadLine_next", danger);
  next->SetLocalPosition({0, 1, 0});
  eventShapes::Glow(eventShapes::Part(next, "model", marker));
  danger->AddComponent<eng::Animator>(eventClips::Fire());
  danger->SetActive(false);
  eventShapes::Sound(root, "SE_fireFloorUp", "fireFloorUp");
  // Sparks rising round a caught character.
  static const auto ring = [] {
    auto mesh = std::make_shared<eng::Mesh>();
    eventShapes::AddPuffRing(*mesh, 10, 0.45f, 0.12f, kFlame, kFlameCore);
    return eventShapes::Finish(mesh);
  }();
  eventShapes::Puff sparks;
  sparks.start = kFlameCore;
  sparks.end = {1.0f, 0.35f, 0.1f, 0};
  sparks.count = 20;
  sparks.speed = 1.4f;
  sparks.lifetime = 0.8f;
  sparks.fall = -2;
  eventShapes::Burst(eventShapes::Effect(root, "effect_inSide", sparks), ring)->SetActive(false);
  return root;
}

const eng::TemplateRegistrar kTornado("event/SET_moveTornado", BuildTornado);
const eng::TemplateRegistrar kFire("event/SET_fireFloor", BuildFireFloor);

}  // namespace
