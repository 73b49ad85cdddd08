/*
 * Ties a start cell to the character its charaID selects and moves that character onto the cell,
 * at the start and on each reset.
 */
#include "puzzle/block_charaStartPos.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"

void block_charaStartPos::Start() {
  BaseStart();
  if (eng::Object* o = eng::Scene::Find("puzzleCharaManager")) {
    puzzleCharaManager = o->GetComponent<::puzzleCharaManager>();
  }
  // charaID is an index into useChara.
  if (puzzleCharaManager && charaID >= 0 &&
      charaID < static_cast<int>(puzzleCharaManager->useChara.size())) {
    charaScript = puzzleCharaManager->useChara[charaID];
  }
  if (!charaScript) {
    eng::Log::Warn("block_charaStartPos: no character " + std::to_string(charaID));
    return;
  }
  Set_charaStartPos();
}

void block_charaStartPos::Set_charaStartPos() {
  if (!charaScript) return;
  charaScript->object()->SetPosition(object()->position());
  // The travel target has to move too, or the character's Move would walk it back to the old one.
  charaScript->moveToPos = object()->position();
}

void block_charaStartPos::BaseReset() {
  if (!charaScript) return;
  Set_charaStartPos();
  charaScript->Reset();
}
