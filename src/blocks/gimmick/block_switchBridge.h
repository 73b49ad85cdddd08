// Switch bridge: swings into place or away with its colour; a character on a
// bridge that swings away loses its floor.
#pragma once

#include "blocks/gimmick/blockBase.h"

namespace eng {
class Animator;
class BoxCollider;
}  // namespace eng

class block_switchBridge : public blockBase {
 public:
  puzzleManager::colorType color = puzzleManager::green;
  bool defaultIsOn = false;         // in place while the colour is off
  eng::Animator* aniCon = nullptr;  // of "model/gimmickBridgeAxie"
  eng::BoxCollider* col = nullptr;
  bool isFirst = true;  // no change has happened yet

  void Start() override;
  void BaseReset() override { Change(false); }
  void Base_SwitchGimmick_Start() override { Change(true); }
  void Base_SwitchGimmick_End() override { Change(false); }
  void TurnState(turnStateIo& io) override;

  // In place when `isOpen` differs from `defaultIsOn`.
  void Change(bool isOpen);
};
