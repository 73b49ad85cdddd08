// Switch fence: opens or closes with its colour; a row of fences shows its
// poles only at the two ends.
#pragma once

#include "blocks/gimmick/blockBase.h"

namespace eng {
class Animator;
class BoxCollider;
}  // namespace eng

class block_switchFence : public blockBase {
 public:
  puzzleManager::colorType color = puzzleManager::green;
  bool defaultIsOpen = false;       // open while the colour is off
  eng::Animator* aniCon = nullptr;  // of "moveObject"
  eng::BoxCollider* col = nullptr;

  void Start() override;
  void Base_SwitchGimmick_Start() override { Change(true); }
  void Base_SwitchGimmick_End() override { Change(false); }
  // The reset itself does nothing: the colour check restores the off state.
  void BaseReset() override {}
  void TurnState(turnStateIo& io) override;

  // Open when `isOn` differs from `defaultIsOpen`.
  void Change(bool isOn);

 private:
  void SetEndPoles();
};
