// "event/SET_shootingStar": the world-0 event object with its stars, each with
// the states "open" and "null" and the child "effect_dead". A star drops from
// the sky with a tail onto a ring marking its target, bounces and spins, and
// shrinks away when the shower ends.
#include "content/templates/block/gimmick/gimmickShapes.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/primitives.h"
#include "engine/resources/resources.h"
#include "eventClips.h"
#include "eventShapes.h"
#include "events/puzzleEvent_shootingStar.h"

namespace {

// Two stars for the characters' columns and one near the centre.
constexpr int kDefaultStars = 3;

const eng::Color kStarFace{1.0f, 0.97f, 0.72f}, kStarTip{1.0f, 0.5f, 0.42f};
const eng::Color kTail{1.0f, 0.95f, 0.72f, 0.35f}, kTailCore{1.0f, 0.98f, 0.88f, 0.6f};
const eng::Color kMark{1.0f, 0.36f, 0.34f, 0.95f}, kFlash{1.0f, 0.95f, 0.62f, 0.9f};

std::shared_ptr<eng::Mesh> StarMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  eventShapes::AddStar(*mesh, {0, 0, 0}, 0.56f, 0.25f, 0.2f, kStarFace, kStarTip);
  return eventShapes::Finish(mesh);
}

// The tail stands above the star, which falls straight down.
std::shared_ptr<eng::Mesh> TailMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Cone(0.3f, 4.5f, 10), {0, 2.35f, 0}, {},
                          eng::Vec3(1), kTail);
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Cone(0.13f, 3.0f, 8), {0, 1.6f, 0}, {},
                          eng::Vec3(1), kTailCore);
  return eventShapes::Finish(mesh);
}

std::shared_ptr<eng::Mesh> MarkMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Ring(0.28f, 0.44f, 24), {0, 0.02f, 0}, {},
                          eng::Vec3(1), kMark);
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Ring(0.0f, 0.14f, 12), {0, 0.02f, 0}, {},
                          eng::Vec3(1), kMark);
  return eventShapes::Finish(mesh);
}

std::shared_ptr<eng::Mesh> FlashMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  gimmickShapes::AddSolid(*mesh, 0, *eng::Primitives::Ring(0.36f, 0.5f, 24), {0, 0.04f, 0}, {},
                          eng::Vec3(1), kFlash);
  return eventShapes::Finish(mesh);
}

eng::Object* BuildStar(eng::Object* parent, int index) {
  static const auto star = StarMesh(), tail = TailMesh(), mark = MarkMesh(), flash = FlashMesh();
  eng::Object* root = eng::Object::Create("shootingStar_" + std::to_string(index), parent);
  root->SetPosition(puzzleEvent_shootingStar::parkPos);
  eng::Object* model = eng::Object::Create("model", root);
  eng::Object* fall = eng::Object::Create("fall", model);
  eventShapes::Part(fall, "star", star);
  eventShapes::Glow(eventShapes::Part(fall, "trail", tail));
  eventShapes::Glow(eventShapes::Part(model, "mark", mark));
  eventShapes::Glow(eventShapes::Part(model, "flash", flash));
  // Star dust left when the star goes.
  eventShapes::Puff dust;
  dust.start = {1.0f, 0.95f, 0.6f, 0.95f};
  dust.end = {1.0f, 0.8f, 0.4f, 0};
  dust.count = 14;
  dust.speed = 1.0f;
  dust.size = 0.1f;
  dust.lifetime = 0.9f;
  dust.fall = -0.6f;
  eventShapes::Effect(root, "effect_dead", dust)->SetLocalPosition({0, 0.65f, 0});
  root->AddComponent<eng::Animator>(eventClips::Star());
  return root;
}

eng::Object* Build(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("SET_shootingStar", parent);
  auto* script = root->AddComponent<puzzleEvent_shootingStar>();
  for (int i = 0; i < kDefaultStars; ++i) script->shootingStar.push_back(BuildStar(root, i));
  return root;
}

const eng::TemplateRegistrar kStars("event/SET_shootingStar", Build);

}  // namespace
