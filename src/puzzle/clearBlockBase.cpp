/*
 * Detects characters by distance and switches between the piece and its pick-up effect.
 * ClearBlockBaseStart looks up the objects and starts the per-frame check, which sets isGet. Reset
 * and snapshot loading bring the two visuals back in line with that flag.
 */
#include "puzzle/clearBlockBase.h"

#include <glm/geometric.hpp>

#include "engine/core/scene.h"
#include "puzzle/clearManager.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/turnSnapshot.h"

void clearBlockBase::ClearBlockBaseStart() {
  getObject = object()->FindChild("getObject");
  effect_get = object()->FindChild("effect_get");
  if (eng::Object* o = eng::Scene::Find("clearManager")) {
    clearManager = o->GetComponent<::clearManager>();
  }
  if (eng::Object* o = eng::Scene::Find("puzzleCharaManager")) {
    puzzleCharaManager = o->GetComponent<::puzzleCharaManager>();
  }
  StartRoutine(CT_CheckHitChara());
}

void clearBlockBase::BaseReset() {
  if (getObject) getObject->SetActive(true);
  if (effect_get) effect_get->SetActive(false);
  isGet = false;
}

eng::Routine clearBlockBase::CT_CheckHitChara() {
  for (;;) {
    if (puzzleCharaManager) {
      for (puzzleCharaBase* chara : puzzleCharaManager->useChara) {
        if (!chara) continue;
        const float d = glm::distance(chara->object()->position(), object()->position());
        if (d > kHitDistance) continue;
        // Runs again each frame while the character stays within range, so an override has to bear
        // repeated calls.
        HitChara(chara);
        if (getObject) getObject->SetActive(false);
        if (effect_get) effect_get->SetActive(true);
        isGet = true;
      }
    }
    co_await eng::NextFrame();
  }
}

void clearBlockBase::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.Rule(isGet);
  // On a save the visuals are left alone; on a load they follow the isGet just read.
  if (!io.loading()) return;
  if (getObject) getObject->SetActive(!isGet);
  if (effect_get) effect_get->SetActive(isGet);
}
