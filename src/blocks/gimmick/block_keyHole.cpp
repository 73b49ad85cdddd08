/*
 * Offers the key button to a character that carries a key and opens the lock boxes once that key
 * is used. Two paths run side by side: Base_SwitchGimmick_Change plays the gesture, the opening
 * animation and the sound, while CT_WatchKeyUse polls the attempt's key flag and does the
 * unlocking through the registry. nearChara is set only where a button was opened, so a key hole
 * without one does not react to the flag.
 */
#include "blocks/gimmick/block_keyHole.h"

#include "blocks/gimmick/gimmickEffect.h"
#include "blocks/gimmick/gimmickParts.h"
#include "core/coreManager.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/turnSnapshot.h"
#include "stage/blockManager.h"
#include "ui/puzzle/actionButtonManager.h"

void block_keyHole::Start() {
  BaseStart();
  canPass = false;
  aniCon = gimmickParts::Animator(object(), "model_keyHole");
  StartRoutine(CT_WatchKeyUse());
}

void block_keyHole::Base_NearChara_Start() {
  auto* chara = base_nearChara ? base_nearChara->GetComponent<puzzleCharaBase>() : nullptr;
  if (!chara || !chara->haveItem_key || !puzzleManager || puzzleManager->isOpen_KeyLock) return;
  nearChara = base_nearChara;
  puzzleManager->ActionButton_Open(actionButtonManager::key, color, nearChara);
}

void block_keyHole::Base_NearChara_End() {
  // No button was opened for this visit, so there is none to close.
  if (!nearChara) return;
  if (puzzleManager) puzzleManager->ActionButton_Close(actionButtonManager::key, color, nearChara);
  nearChara = nullptr;
}

void block_keyHole::Base_SwitchGimmick_Change() {
  if (isNearChara && base_nearChara) {
    if (auto* chara = base_nearChara->GetComponent<puzzleCharaBase>()) {
      chara->SetLookAt(object()->position() - base_nearChara->position());
      chara->PlayAnimation_Public("gimmickOperation_switch", false);
      if (chara->puzzleCharaEffect) {
        chara->puzzleCharaEffect->PlayEffect(puzzleCharaEffect::haveKey_end, "");
      }
    }
  }
  // Plays and counts for each key hole that gets the change, with or without a character beside
  // it.
  if (aniCon) aniCon->Play("open", 0, 0);
  gimmickEffect::Restart(object()->FindChild("SE_unlock"));
  coreManager::PlusRecordCount(coreManager::gimmickCount_keyHole, 1);
}

// The key is used through the key button this key hole opened: the attempt's
// key flag rises while that button is open. Polled rather than tied to the
// colour change, so the lock opens even when a held button refuses the toggle.
eng::Routine block_keyHole::CT_WatchKeyUse() {
  while (true) {
    // The flag is polled every frame, so isOpenLock limits this to one opening until a reset or a
    // load clears it.
    if (!isOpenLock && nearChara && isNearChara && puzzleManager && puzzleManager->isOpen_KeyLock) {
      isOpenLock = true;
      eng::Object* registry = eng::Scene::Find("blockManager");
      if (auto* blocks = registry ? registry->GetComponent<blockManager>() : nullptr) {
        blocks->BlockAction_OpenLock();
      }
    }
    co_await eng::NextFrame();
  }
}

void block_keyHole::BaseReset() {
  isOpenLock = false;
  if (aniCon) aniCon->Play("stay", 0, 0);
  // The handle is kept so that a load can stop the routine.
  resetStay_ = StartRoutine(CT_ResetStay());
}

// Masks the "open" that the reset's own colour change plays meanwhile.
eng::Routine block_keyHole::CT_ResetStay() {
  float t = 0;
  while (t < 0.3f) {
    t += eng::Time::deltaTime();
    if (aniCon) aniCon->Play("stay", 0, 0);
    co_await eng::NextFrame();
  }
}

void block_keyHole::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.Rule(isOpenLock);
  io.RuleRef(nearChara);
  io.LookAnimator(aniCon);
  // A mask still running would go on playing "stay" over the animation that the load has just
  // restored, such as that of an open lock.
  if (io.loading() && resetStay_) {
    StopRoutine(resetStay_);
    resetStay_ = {};
  }
}
