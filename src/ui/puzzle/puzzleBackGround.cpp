/*
 * Switches on the stage's scenery children by name, then on stage 29 switches the rain child off
 * last; a child that isn't found is skipped.
 */
#include "ui/puzzle/puzzleBackGround.h"

#include "core/coreManager.h"
#include "engine/core/object.h"

void puzzleBackGround::SetBackGround(const std::string& BGdesignName) {
  if (eng::Object* d = object()->FindChild("default")) d->SetActive(true);
  if (!BGdesignName.empty()) {
    if (eng::Object* set = object()->FindChild(BGdesignName)) set->SetActive(true);
  }
  if (coreManager::stageID() == 29) {
    if (eng::Object* rain = object()->FindChild("world2/rain")) rain->SetActive(false);
  }
}
