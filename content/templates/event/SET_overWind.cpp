// "event/SET_overWind": the world-2 event object with the direction
// indicator "wind" and the calm and gust effects.
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "eventShapes.h"
#include "events/puzzleEvent_overWind.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("SET_overWind", parent);
  auto* script = root->AddComponent<puzzleEvent_overWind>();
  auto mesh = std::make_shared<eng::Mesh>();
  eventShapes::AddArrow(*mesh, 2.5f, {0.75f, 0.9f, 1.0f, 0.8f});
  eng::Object* wind = eventShapes::Part(root, "wind", eventShapes::Finish(mesh));
  wind->SetPosition({0, 7, 0});
  wind->SetActive(false);
  script->PS_defaltWind = eventShapes::Effect(root, "PS_defaltWind");
  script->PS_overWind = eventShapes::Effect(root, "PS_overWind");
  return root;
}

const eng::TemplateRegistrar kWind("event/SET_overWind", Build);

}  // namespace
