/*
 * Resolves the pointer in two steps, object then component; if either is missing it becomes null
 * and an error is logged.
 */
#include "core/managerBase.h"

#include "core/sceneManager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

void managerBase::BaseStart() {
  eng::Object* o = eng::Scene::Find("sceneManager");
  sceneManager = o ? o->GetComponent<::sceneManager>() : nullptr;
  if (!sceneManager) eng::Log::Error("managerBase: the scene has no \"sceneManager\"");
}
