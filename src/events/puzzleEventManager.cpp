/*
 * Maps the stage's event type to one of seven script slots and forwards opening, playing,
 * resetting and snapshots to the script found there. ActivePuzzleEvent has to come first: it opens
 * the chosen script, then destroys the objects of the scripts left inactive. The later calls look
 * the slot up again from puzzleManager->puzzleEvent, and an empty slot simply leaves the script's
 * part out.
 */
#include "events/puzzleEventManager.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "events/puzzleEventSetBase.h"
#include "events/puzzleEventSettings.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/turnSnapshot.h"
#include "stage/stageEventSetting.h"
#include "ui/puzzle/puzzleCamera.h"

using EventType = puzzleManager::EventType;

// References that are already set are kept, so a repeated call looks up just those still null.
void puzzleEventManager::FindManagers() {
  if (!puzzleManager) {
    if (eng::Object* o = eng::Scene::Find("puzzleManager")) {
      puzzleManager = o->GetComponent<::puzzleManager>();
    }
  }
  if (!puzzleCharaManager) {
    if (eng::Object* o = eng::Scene::Find("puzzleCharaManager")) {
      puzzleCharaManager = o->GetComponent<::puzzleCharaManager>();
    }
  }
}

puzzleEventSetBase* puzzleEventManager::ScriptOf(EventType type) const {
  switch (type) {
    case EventType::w00_shootingStar:
      return shootingStarScript;
    case EventType::w01_rollingBall:
      return rollingBallScript;
    case EventType::w02_overWind:
      return overWindScript;
    case EventType::w03_moveTornado:
      return moveTornadoScript;
    case EventType::w04_bugFlowerBreaker:
      return bugFlowerBreakerScript;
    case EventType::w05_autoOcean:
      return autoOceanScript;
    case EventType::w06_fireFloor:
      return moveFireFloorScript;
    case EventType::none:
      break;
  }
  return nullptr;
}

float puzzleEventManager::PlayWaitTime(EventType type) {
  switch (type) {
    case EventType::w00_shootingStar:
    case EventType::w01_rollingBall:
      return 3;
    case EventType::w02_overWind:
    case EventType::w04_bugFlowerBreaker:
      return 2;
    case EventType::w05_autoOcean:
    case EventType::w06_fireFloor:
      return 1;
    case EventType::w03_moveTornado:
    case EventType::none:
      break;
  }
  // The tornado and the empty event ask for no wait; the caller passes on positive times only.
  return 0;
}

void puzzleEventManager::ActivePuzzleEvent() {
  FindManagers();
  if (!puzzleManager) return;
  const EventType type = puzzleManager->puzzleEvent;
  const int t = static_cast<int>(type);
  // An unknown type opens nothing and keeps every event object.
  if (t < 1 || t > 7) return;
  if (puzzleEventSetBase* script = ScriptOf(type)) {
    script->object()->SetActive(true);
    // Settings go in before Active_OpenEventPuzzle, so OpenPuzzleEvent already runs with the
    // stage's values.
    if (const auto* settings = eng::Engine::scene().FindComponent<stageEventSetting>()) {
      puzzleEventSettings::Apply(type, *script, *settings);
    }
    script->Active_OpenEventPuzzle();
  }
  // The stage keeps exactly one event object; the slots of the others are cleared.
  for (puzzleEventSetBase** slot :
       {&shootingStarScript, &rollingBallScript, &overWindScript, &bugFlowerBreakerScript,
        &autoOceanScript, &moveTornadoScript, &moveFireFloorScript}) {
    // Active_OpenEventPuzzle has set this flag on the chosen script by now. Run before it, the
    // loop would destroy the chosen object as well.
    if (*slot && !(*slot)->isScriptActive) {
      eng::Destroy((*slot)->object());
      *slot = nullptr;
    }
  }
}

void puzzleEventManager::PuzzleEvent_Play() {
  // The handle lets TurnState see whether this start is still running and cut it off.
  play_ = StartRoutine(CT_PuzzleEvent_Play());
}

eng::Routine puzzleEventManager::CT_PuzzleEvent_Play() {
  if (!puzzleManager) co_return;
  const EventType type = puzzleManager->puzzleEvent;
  if (puzzleEventSetBase* script = ScriptOf(type)) script->PlayPuzzleEventAction();
  if (const float wait = PlayWaitTime(type); wait > 0) puzzleManager->SetCondition_WaitTime(wait);
  if (type == EventType::w00_shootingStar && puzzleManager->cameraManager) {
    puzzleManager->cameraManager->CameraShakeWaitTime(0.5f, 1.5f);
  }
  // Keeps the routine alive until the next frame, and with it the busy report in TurnState.
  co_await eng::NextFrame();
}

void puzzleEventManager::PuzzleEvent_Reset() {
  if (!puzzleManager) return;
  const EventType type = puzzleManager->puzzleEvent;
  // The flower-breaker has no reset of its own: the pots reset themselves.
  if (type == EventType::w04_bugFlowerBreaker) return;
  if (puzzleEventSetBase* script = ScriptOf(type)) script->ResetPuzzleEvent();
}

void puzzleEventManager::TurnState(turnStateIo& io) {
  if (play_ && IsRoutineRunning(play_)) io.Busy("the event is starting");
  // Loading drops a start still under way, so it cannot play the event over the restored state.
  if (io.loading() && play_) {
    StopRoutine(play_);
    play_ = {};
  }
  if (!puzzleManager) return;
  // The event type is not stored here: reading relies on puzzleManager->puzzleEvent naming the
  // same script as at writing.
  if (puzzleEventSetBase* script = ScriptOf(puzzleManager->puzzleEvent)) script->TurnState(io);
}
