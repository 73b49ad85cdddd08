// Floor button: holds its colour's circuit on while a character stands on it.
// The registry reads `color` and `isPush` to keep a circuit on for another button.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_button : public blockBase {
 public:
  puzzleManager::colorType color = puzzleManager::green;
  eng::Object* paintGimmickColorMesh = nullptr;  // template: the part in the button's colour
  bool isPush = false;
  eng::Object* buttonObject = nullptr;  // template: the moving cap

  void Start() override;
  void Base_OnChara_Start() override;
  void Base_OnChara_End() override;
  void TurnState(turnStateIo& io) override;
};
