// Plays the story script: each Next() runs turns until one waits for a tap,
// waits a fixed time (then goes on by itself) or ends the script; the end
// hands over to the puzzle scene.
#pragma once

#include "core/managerBase.h"

class textManager;
class storyCastManager;
class storyCast_camera;
class fadeImage;

class storyManager : public managerBase {
 public:
  static constexpr int kTitleLogoTurn = 38;
  static constexpr int kMaxTurnsPerRun = 100;

  ::textManager* textManager = nullptr;
  ::storyCastManager* storyCastManager = nullptr;
  ::fadeImage* fadeImage = nullptr;
  storyCast_camera* storyCamera = nullptr;
  bool isAuto = false;      // an automatic wait is running
  bool isStoryEnd = false;  // the end turn was reached

  void Start() override;
  void Update() override;
  // The tap (also the keys bound to the tap button).
  void Next();
  void StoryEnd();

 private:
  eng::Routine CT_Next();
  void FadeAction();
  void MessageAction();
  void CastAction();
  void CameraAction();
  void SoundAction();
  bool isRunningStoryEnd_ = false;
};
