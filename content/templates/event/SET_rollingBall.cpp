// World-1 templates: the event object "event/SET_rollingBall", the launcher
// "block/event/block_event_rollingBallPoint" with its "model", the ball
// "event/rollingBall" with "effect_dead" and "effect_fallStep", and the hit
// effect "event/rollingBall_hitEffect".
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "eventShapes.h"
#include "events/block_event_rollingBallPoint.h"
#include "events/puzzleEvent_rollingBall.h"
#include "events/puzzleEvent_rollingBall_object.h"

namespace {

eng::Object* BuildEvent(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("SET_rollingBall", parent);
  root->AddComponent<puzzleEvent_rollingBall>();
  return root;
}

// A block that lets things pass (canPass): the ball starts behind the
// launcher and rolls through its cell.
eng::Object* BuildLauncher(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("block_event_rollingBallPoint", parent);
  root->AddComponent<eng::BoxCollider>(eng::Vec3{0, 0, 0}, eng::Vec3{1, 1, 1});
  root->AddComponent<block_event_rollingBallPoint>();
  auto mesh = std::make_shared<eng::Mesh>();
  eventShapes::AddBox(*mesh, {0, 0, 0}, {0.9f, 0.9f, 0.9f}, {0.45f, 0.4f, 0.5f});
  eventShapes::AddBox(*mesh, {0, 0, 0.45f}, {0.6f, 0.6f, 0.1f}, {0.15f, 0.12f, 0.18f});
  eventShapes::Part(root, "model", eventShapes::Finish(mesh));
  return root;
}

// No collider either: characters and stars do not see the ball.
eng::Object* BuildBall(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("rollingBall", parent);
  root->AddComponent<puzzleEvent_rollingBall_object>();
  auto mesh = std::make_shared<eng::Mesh>();
  eventShapes::AddDiamond(*mesh, {0, 0, 0}, 0.45f, 0.45f, {0.85f, 0.3f, 0.25f});
  eventShapes::AddBox(*mesh, {0, 0, 0}, {0.62f, 0.62f, 0.62f}, {0.75f, 0.22f, 0.2f});
  eventShapes::Part(root, "model", eventShapes::Finish(mesh));
  eventShapes::Effect(root, "effect_dead");
  eventShapes::Effect(root, "effect_fallStep")->SetLocalPosition({0, -0.45f, 0});
  return root;
}

eng::Object* BuildHitEffect(eng::Object* parent) {
  return eventShapes::Effect(parent, "rollingBall_hitEffect");
}

const eng::TemplateRegistrar kEvent("event/SET_rollingBall", BuildEvent);
const eng::TemplateRegistrar kLauncher("block/event/block_event_rollingBallPoint", BuildLauncher);
const eng::TemplateRegistrar kBall("event/rollingBall", BuildBall);
const eng::TemplateRegistrar kHit("event/rollingBall_hitEffect", BuildHitEffect);

}  // namespace
