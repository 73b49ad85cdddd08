// "event/SET_bugFlowerBreaker": the world-4 event object with its six insects
// (hidden until a swarm), and the eating effect "event/mushiAttackEffect".
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "eventShapes.h"
#include "events/puzzleEvent_bugFlowerBreaker.h"
#include "events/puzzleEvent_bugFlowerBreakerMushi.h"

namespace {

std::shared_ptr<eng::Mesh> InsectMesh() {
  auto mesh = std::make_shared<eng::Mesh>();
  eventShapes::AddDiamond(*mesh, {0, 0, 0}, 0.25f, 0.2f, {0.25f, 0.55f, 0.2f});
  eventShapes::AddBox(*mesh, {0.35f, 0.15f, 0}, {0.5f, 0.04f, 0.3f}, {0.85f, 0.95f, 1.0f, 0.6f});
  eventShapes::AddBox(*mesh, {-0.35f, 0.15f, 0}, {0.5f, 0.04f, 0.3f}, {0.85f, 0.95f, 1.0f, 0.6f});
  eventShapes::AddBox(*mesh, {0, 0.05f, 0.28f}, {0.16f, 0.16f, 0.16f}, {0.1f, 0.1f, 0.1f});
  return eventShapes::Finish(mesh);
}

eng::Object* Build(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("SET_bugFlowerBreaker", parent);
  auto* script = root->AddComponent<puzzleEvent_bugFlowerBreaker>();
  const auto mesh = InsectMesh();
  for (size_t i = 0; i < script->mushi.size(); ++i) {
    eng::Object* insect = eng::Object::Create("mushi_" + std::to_string(i), root);
    insect->SetLocalScale({0, 0, 0});
    script->mushi[i] = insect->AddComponent<puzzleEvent_bugFlowerBreakerMushi>();
    eventShapes::Part(insect, "model", mesh);
    insect->SetActive(false);
  }
  return root;
}

eng::Object* BuildAttackEffect(eng::Object* parent) {
  return eventShapes::Effect(parent, "mushiAttackEffect");
}

const eng::TemplateRegistrar kEvent("event/SET_bugFlowerBreaker", Build);
const eng::TemplateRegistrar kEffect("event/mushiAttackEffect", BuildAttackEffect);

}  // namespace
