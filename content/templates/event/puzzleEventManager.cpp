// "event/puzzleEventManager": the owner of the world events with the seven
// event objects below it, inactive until a stage chooses one.
#include "events/puzzleEventManager.h"

#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "events/puzzleEventSetBase.h"

namespace {

// Makes one event object below `parent` and hands back its script. The object is switched off
// before the caller gets it, so it waits until chosen. Null means either that the template gave no
// object or that its root has no puzzleEventSetBase; in the second case the inactive object still
// stays under `parent`.
puzzleEventSetBase* Slot(eng::Object* parent, const char* path) {
  eng::Object* o = eng::Resources::Instantiate(path, parent);
  if (!o) return nullptr;
  o->SetActive(false);
  return o->GetComponent<puzzleEventSetBase>();
}

// The slots are filled right after the manager is added; a slot whose template fails stays null
// while the others are still built.
eng::Object* Build(eng::Object* parent) {
  eng::Object* root = eng::Object::Create("puzzleEventManager", parent);
  auto* manager = root->AddComponent<puzzleEventManager>();
  manager->shootingStarScript = Slot(root, "event/SET_shootingStar");
  manager->rollingBallScript = Slot(root, "event/SET_rollingBall");
  manager->overWindScript = Slot(root, "event/SET_overWind");
  manager->bugFlowerBreakerScript = Slot(root, "event/SET_bugFlowerBreaker");
  manager->autoOceanScript = Slot(root, "event/SET_autoOcean");
  manager->moveTornadoScript = Slot(root, "event/SET_moveTornado");
  manager->moveFireFloorScript = Slot(root, "event/SET_fireFloor");
  return root;
}

const eng::TemplateRegistrar kManager("event/puzzleEventManager", Build);

}  // namespace
