/*
 * Keeps canPass, the collider and the visible box in step through ChangeLock; this class adds only
 * the collider's enabled state to the snapshot, and a load rebuilds the rest from it.
 */
#include "blocks/gimmick/block_lockBox.h"

#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "puzzle/turnSnapshot.h"

void block_lockBox::Start() {
  BaseStart();
  canPass = false;
  col = GetComponent<eng::BoxCollider>();
  block = object()->FindChild("block");
}

void block_lockBox::ChangeLock(bool isLock) {
  canPass = !isLock;
  if (col) col->SetEnabled(isLock);
  if (block) block->SetActive(isLock);
}

void block_lockBox::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.RuleEnabled(col);
  if (io.loading()) ChangeLock(col ? col->enabled() : !canPass);
}
