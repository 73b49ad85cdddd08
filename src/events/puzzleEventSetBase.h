// Base of every world-event script: the manager references, the active flag
// and the shared miss sequence.
#pragma once

#include "engine/core/component.h"
#include "engine/platform/random.h"

class puzzleManager;
class puzzleCharaManager;
class puzzleCamera;
class turnStateIo;

class puzzleEventSetBase : public eng::Component {
 public:
  ::puzzleManager* puzzleManager = nullptr;
  ::puzzleCharaManager* puzzleCharaManager = nullptr;
  bool isScriptActive = false;
  bool isRunning_PuzzleEventMiss = false;
  // The event's own random stream, seeded when the event opens: what it
  // draws does not depend on how often the looks drew, and a snapshot keeps it.
  eng::RandomStream random;

  static constexpr float missTimeScale = 0.1f;
  static constexpr float missSlowTime = 0.06f;  // scaled seconds
  static constexpr float missHoldTime = 3.0f;

  virtual void OpenPuzzleEvent() {}
  virtual void PlayPuzzleEventAction() {}
  virtual void ResetPuzzleEvent() {}

  void BaseStart();
  void Active_OpenEventPuzzle();
  // The event caught a character: slow motion, camera freeze, then the miss.
  void PuzzleEventBase_Miss();

  // Writes or reads the event for a turn snapshot: the random stream here,
  // each event its own state after it. Reading ends a running miss sequence.
  virtual void TurnState(turnStateIo& io);

  // A miss routine cut off in slow motion must not leave the game slowed.
  void OnDisable() override { RestoreTimeScale(); }
  void OnDestroy() override { RestoreTimeScale(); }

 protected:
  // The puzzle camera, or null before the scene has one.
  puzzleCamera* Camera() const;
  void CameraShake(float magnitude) const;
  void SetCondition_WaitTime(float time) const;

 private:
  bool isSlowMotion_ = false;
  eng::RoutineHandle miss_;
  void RestoreTimeScale();
  eng::Routine CT_PuzzleEventMiss();
};
