// Base of every world-event script: the manager references, the active flag
// and the shared miss sequence.
#pragma once

#include "engine/core/component.h"

class puzzleManager;
class puzzleCharaManager;
class puzzleCamera;

class puzzleEventSetBase : public eng::Component {
 public:
  ::puzzleManager* puzzleManager = nullptr;
  ::puzzleCharaManager* puzzleCharaManager = nullptr;
  bool isScriptActive = false;
  bool isRunning_PuzzleEventMiss = false;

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
  void RestoreTimeScale();
  eng::Routine CT_PuzzleEventMiss();
};
