/*
 * Shows one planet's state on the world map. The cleared mark is set in Start from the saved stage
 * flags, while the selection effect follows the viewed world at each reload. The unlock routine
 * hides the body, waits, then shows it together with the effect.
 */
#include "ui/select/worldPlanet.h"

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/core/object.h"

void worldPlanet::Start() {
  if (clearObject) clearObject->SetActive(IsClearObject());
}

bool worldPlanet::IsClearObject() const {
  if (worldID < 0 || worldID > 5) return true;
  // World 2 covers stages 20 to 29; the first uncleared one settles the answer.
  for (int id = 10 * worldID; id <= 10 * worldID + 9; ++id) {
    if (!saveData::Get_isStageClear(id)) return false;
  }
  return true;
}

void worldPlanet::ReloadOpenWorldPlanet(bool isActive) {
  // This can hide the body but not bring it back.
  if (isActive) return;
  if (eng::Object* body = object()->FindChild("object")) body->SetActive(false);
}

void worldPlanet::ReloadSelectEffect() {
  if (selectObject) selectObject->SetActive(worldID == coreManager::viewWorldID());
}

void worldPlanet::Play_LockOpenAnimation() {
  StartRoutine(CT_LockOpenAnimation());
}

eng::Routine worldPlanet::CT_LockOpenAnimation() {
  // A second start during the wait ends here, so the running animation is not disturbed.
  if (isRunning_LockOpenAnimation) co_return;
  isRunning_LockOpenAnimation = true;
  eng::Object* body = object()->FindChild("object");
  eng::Object* effect = object()->FindChild("openEffect");
  if (body) body->SetActive(false);
  co_await eng::Wait(kLockOpenWait);
  if (body) body->SetActive(true);
  if (effect) effect->SetActive(true);
  isRunning_LockOpenAnimation = false;
  co_await eng::NextFrame();
}
