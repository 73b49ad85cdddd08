/*
 * Gives the bubble state to a character in the cell after a short delay. Entering starts the
 * routine, which looks at the rider again when the delay ends, so one who has left gets nothing.
 * While it runs, isRunning_SetBubble keeps a second one from starting.
 */
#include "blocks/gimmick/block_bubbleFactory.h"

#include "core/coreManager.h"
#include "engine/core/object.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/turnSnapshot.h"

void block_bubbleFactory::Start() {
  BaseStart();
  canPass = true;
}

void block_bubbleFactory::Base_OnChara_Start() {
  coreManager::PlusRecordCount(coreManager::gimmickCount_bubble, 1);
  if (!isRunning_SetBubble) setBubble_ = StartRoutine(CT_SetBubble());
}

eng::Routine block_bubbleFactory::CT_SetBubble() {
  if (isRunning_SetBubble) co_return;
  if (puzzleManager) puzzleManager->SetCondition_WaitTime(kWaitTime);
  isRunning_SetBubble = true;
  co_await eng::Wait(kBubbleDelay);
  // Whoever stands in the factory when the bubble forms gets it.
  if (isOnChara && base_rideOnChara) {
    if (auto* chara = base_rideOnChara->GetComponent<puzzleCharaBase>()) {
      chara->AddState(puzzleCharaBase::bubble, true);
    }
  }
  isRunning_SetBubble = false;
}

void block_bubbleFactory::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  if (isRunning_SetBubble) io.Busy(object()->name() + " is forming a bubble");
  // A stopped routine cannot clear its own flag. Left set, it would keep later characters from
  // getting a bubble.
  if (io.loading() && setBubble_) {
    StopRoutine(setBubble_);
    setBubble_ = {};
    isRunning_SetBubble = false;
  }
}
