/*
 * Turns colour changes into a collider switch and an animation, both chosen in Change, which
 * Start, the reset and the colour calls share.
 */
#include "blocks/gimmick/block_switchBridge.h"

#include "blocks/gimmick/gimmickParts.h"
#include "core/coreManager.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "puzzle/turnSnapshot.h"

void block_switchBridge::Start() {
  BaseStart();
  col = GetComponent<eng::BoxCollider>();
  aniCon = gimmickParts::Animator(object(), "model/gimmickBridgeAxie");
  if (puzzleManager) {
    gimmickParts::PaintSlot(object()->FindChild("model/gimmickBridgeAxie/gimmickBridge"), 1,
                            puzzleManager->Get_GimmickColor(color, puzzleManager::normal));
  }
  Change(false);
}

void block_switchBridge::Change(bool isOpen) {
  const bool inPlace = isOpen != defaultIsOn;
  if (col) col->SetEnabled(inPlace);
  if (aniCon) aniCon->Play(inPlace ? "open" : "close", 0, 0);
  // The call from Start finds isFirst still true and goes uncounted, as it only sets the
  // colour-off look.
  if (!isFirst) coreManager::PlusRecordCount(coreManager::gimmickCount_bridge, 1);
  isFirst = false;
}

void block_switchBridge::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.RuleEnabled(col);
  io.Look(isFirst);
  // Runs after RuleEnabled because the state is read from the collider; time 1 shows its end at
  // once instead of a new swing.
  if (io.loading() && aniCon) aniCon->Play(col && col->enabled() ? "open" : "close", 0, 1);
}
