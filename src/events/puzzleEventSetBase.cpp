/*
 * Runs what the world events share: finding the managers, opening with a fresh random seed, the
 * miss sequence and the snapshot of the random stream. A miss slows the game, restores its speed,
 * reports the miss to puzzleManager and then holds off further misses for a while. Undo, disabling
 * and destruction can cut that sequence short, so each of them goes through RestoreTimeScale.
 */
#include "events/puzzleEventSetBase.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/turnSnapshot.h"
#include "ui/puzzle/puzzleCamera.h"

void puzzleEventSetBase::BaseStart() {
  if (eng::Object* o = eng::Scene::Find("puzzleManager")) {
    puzzleManager = o->GetComponent<::puzzleManager>();
  }
  if (eng::Object* o = eng::Scene::Find("puzzleCharaManager")) {
    puzzleCharaManager = o->GetComponent<::puzzleCharaManager>();
  }
}

void puzzleEventSetBase::Active_OpenEventPuzzle() {
  isScriptActive = true;
  // Seeding precedes OpenPuzzleEvent, so draws made while opening come from this seed.
  random.Seed(eng::Random::Next());
  OpenPuzzleEvent();
}

void puzzleEventSetBase::PuzzleEventBase_Miss() {
  // The check also keeps miss_ on the running routine; the camera freeze below is repeated on
  // every call.
  if (!isRunning_PuzzleEventMiss) miss_ = StartRoutine(CT_PuzzleEventMiss());
  if (puzzleCamera* camera = Camera()) camera->PlayCamera_FreezeOneTime(2);
}

eng::Routine puzzleEventSetBase::CT_PuzzleEventMiss() {
  // Several stars or balls can catch characters in one action: one miss.
  if (isRunning_PuzzleEventMiss) co_return;
  isRunning_PuzzleEventMiss = true;
  SetCondition_WaitTime(1);
  isSlowMotion_ = true;
  eng::Time::SetTimeScale(missTimeScale);
  // At scale 0.1 these 0.06 scaled seconds last 0.6 real seconds.
  co_await eng::Wait(missSlowTime);
  RestoreTimeScale();
  if (puzzleManager) puzzleManager->Miss();
  co_await eng::Wait(missHoldTime);
  isRunning_PuzzleEventMiss = false;
}

void puzzleEventSetBase::RestoreTimeScale() {
  // Only the script that slowed the game resets the scale, so disabling another event leaves it
  // alone.
  if (!isSlowMotion_) return;
  isSlowMotion_ = false;
  eng::Time::SetTimeScale(1);
}

puzzleCamera* puzzleEventSetBase::Camera() const {
  return puzzleManager ? puzzleManager->cameraManager : nullptr;
}

void puzzleEventSetBase::CameraShake(float magnitude) const {
  if (puzzleCamera* camera = Camera()) camera->CameraShake(magnitude);
}

void puzzleEventSetBase::SetCondition_WaitTime(float time) const {
  if (puzzleManager) puzzleManager->SetCondition_WaitTime(time);
}

void puzzleEventSetBase::TurnState(turnStateIo& io) {
  eng::RandomStream::State state = random.state();
  // The words pass through a copy, so a failed read leaves the stream as it was.
  for (uint64_t& word : state) io.Rule(word);
  if (!io.loading() || io.failed()) return;
  if (!random.SetState(state)) io.Fail("the event's random stream of the snapshot is broken");
  // The miss sequence only guards against a second miss; it ends with the undo.
  if (miss_) StopRoutine(miss_);
  miss_ = {};
  isRunning_PuzzleEventMiss = false;
  RestoreTimeScale();
}
