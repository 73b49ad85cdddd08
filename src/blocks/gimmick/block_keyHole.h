// Key hole: a character carrying a key gets the key button next to it, as
// long as no key has been used in the attempt. The key hole where the key is
// used also opens the stage's lock boxes.
#pragma once

#include "blocks/gimmick/blockBase.h"

namespace eng {
class Animator;
}

class block_keyHole : public blockBase {
 public:
  puzzleManager::colorType color = puzzleManager::green;
  eng::Animator* aniCon = nullptr;   // of "model_keyHole"
  eng::Object* nearChara = nullptr;  // the character the key button was opened for
  bool isOpenLock = false;           // this key hole has opened the lock boxes

  void Start() override;
  void BaseReset() override;
  void Base_SwitchGimmick_Change() override;
  void Base_NearChara_Start() override;
  void Base_NearChara_End() override;
  void TurnState(turnStateIo& io) override;

 private:
  eng::RoutineHandle resetStay_;
  eng::Routine CT_WatchKeyUse();
  eng::Routine CT_ResetStay();
};
