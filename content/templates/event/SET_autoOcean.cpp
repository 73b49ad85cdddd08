// "event/SET_autoOcean": the world-5 event object with the arrow that shows
// whether the next change raises or lowers the water.
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "eventShapes.h"
#include "events/puzzleEvent_autoOcean.h"

namespace {

eng::Object* Build(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("SET_autoOcean", parent);
  auto* script = root->AddComponent<puzzleEvent_autoOcean>();
  auto mesh = std::make_shared<eng::Mesh>();
  eventShapes::AddArrow(*mesh, 1.6f, {0.3f, 0.75f, 0.95f});
  script->waterVecEffect = eventShapes::Part(root, "waterVecEffect", eventShapes::Finish(mesh));
  script->waterVecEffect->SetPosition({-5, 6, 0});
  return root;
}

const eng::TemplateRegistrar kOcean("event/SET_autoOcean", Build);

}  // namespace
