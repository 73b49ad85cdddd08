/*
 * Runs one timed pass of the swarm per trigger: two seconds of circling, then either an exit or a
 * dive at the open pots, with the effects one second into the dive and the closing a second after
 * that. The insects move themselves; this class only gives them a target and an action type. After
 * a dive they go on to leave and hide without a further order from here.
 */
#include "events/puzzleEvent_bugFlowerBreaker.h"

#include "blocks/gimmick/block_flowerPot.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "events/puzzleEventUtil.h"
#include "events/puzzleEvent_bugFlowerBreakerMushi.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/turnSnapshot.h"

using Mushi = puzzleEvent_bugFlowerBreakerMushi;

void puzzleEvent_bugFlowerBreaker::Start() {
  BaseStart();
  for (Mushi* m : mushi) {
    if (m) m->object()->SetActive(true);
  }
}

void puzzleEvent_bugFlowerBreaker::PlayPuzzleEventAction() {
  timeLine_ = StartRoutine(CT_BugFlowerBreakTimeLine());
}

eng::Routine puzzleEvent_bugFlowerBreaker::CT_BugFlowerBreakTimeLine() {
  SetCondition_WaitTime(2);
  const size_t n = flowerPots.size();
  bool bloomed = false;
  for (block_flowerPot* pot : flowerPots) bloomed = bloomed || pot->isFlowerOpen;
  for (Mushi* m : mushi) {
    if (m) m->SetActionType(Mushi::moveRotate);
  }
  co_await eng::Wait(2);

  // Counted again: a pot can close during the circling (a reset).
  bloomed = false;
  for (block_flowerPot* pot : flowerPots) bloomed = bloomed || pot->isFlowerOpen;
  // Also taken when the pot list is empty. Past this point one pot is open, so the search loop
  // below ends and the modulo by n never divides by zero.
  if (!bloomed) {
    for (Mushi* m : mushi) {
      if (m) m->SetActionType(Mushi::moveExit);
    }
    co_return;
  }
  // Spread the insects over the bloomed pots in list order.
  size_t a = 0;
  // With pots 0 and 2 open out of three, the six insects get 0, 2, 0, 2, 0, 2. An empty slot still
  // uses up its pot.
  for (Mushi* m : mushi) {
    while (!flowerPots[a]->isFlowerOpen) a = (a + 1) % n;
    if (m) {
      // The target goes in first, because the dive started by the next call works out its hover
      // point from it.
      m->SetTargetFlowerPosition(flowerPots[a]->object()->position());
      m->SetActionType(Mushi::attackFlower);
    }
    a = (a + 1) % n;
  }
  SetCondition_WaitTime(3);
  co_await eng::Wait(1);

  for (block_flowerPot* pot : flowerPots) {
    if (!pot->isFlowerOpen) continue;
    if (eng::Object* effect = eng::Resources::Instantiate(asset_effect_mushiAttack)) {
      effect->SetPosition(pot->object()->position());
      effect->SetLocalScale({1, 1, 1});
      puzzleEventUtil::PlayEffect(effect);
    }
  }
  CameraShake(0.5f);
  co_await eng::Wait(1);

  CameraShake(1);
  for (block_flowerPot* pot : flowerPots) pot->CloseFlower();
  // Comes after the closing, so that the fall check meets the pots already shut.
  if (puzzleCharaManager) puzzleCharaManager->ReloadCheckFall();
  co_await eng::Wait(1);
  co_await eng::NextFrame();
}

void puzzleEvent_bugFlowerBreaker::TurnState(turnStateIo& io) {
  if (timeLine_ && IsRoutineRunning(timeLine_)) io.Busy("the insects are flying");
  puzzleEventSetBase::TurnState(io);
  if (!io.loading()) return;
  if (timeLine_) StopRoutine(timeLine_);
  timeLine_ = {};
  // Between turns the swarm is away; the pots keep their own state.
  for (Mushi* m : mushi) {
    if (m && m->actionType != Mushi::_none) m->SetActionType(Mushi::_none);
  }
}
