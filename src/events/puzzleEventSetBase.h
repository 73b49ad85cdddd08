// Base of every world-event script: the manager references, the active flag
// and the shared miss sequence.
#pragma once

#include "engine/core/component.h"

class puzzleManager;
class puzzleCharaManager;

class puzzleEventSetBase : public eng::Component {
 public:
  ::puzzleManager* puzzleManager = nullptr;
  ::puzzleCharaManager* puzzleCharaManager = nullptr;
  bool isScriptActive = false;
  bool isRunning_PuzzleEventMiss = false;

  virtual void OpenPuzzleEvent() {}
  virtual void PlayPuzzleEventAction() {}
  virtual void ResetPuzzleEvent() {}

  void BaseStart();
  void Active_OpenEventPuzzle();
  // The event caught a character: slow motion, camera freeze, then the miss.
  void PuzzleEventBase_Miss();

 private:
  eng::Routine CT_PuzzleEventMiss();
};
