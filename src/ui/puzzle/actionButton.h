// One open context button: operates the switch, handle or key hole of its
// colour for the character that opened it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "puzzle/puzzleManager.h"

namespace eng {
class Animator;
}

class actionButton : public eng::Component {
 public:
  // Which template the button was made from (the press the tool uses).
  enum kind { handle = 0, switch_ = 1, key = 2 };

  kind buttonKind = switch_;
  bool isActive = true;
  ::puzzleManager* puzzleManager = nullptr;
  puzzleManager::colorType gimmickColor = puzzleManager::green;
  eng::Animator* aniCon = nullptr;
  int openCharaID = 0;
  bool isSwitchRight = false;
  eng::Vec2 moveToPos{0, 0};
  std::string charaSprite;

  void Start() override;

  void SetColor(puzzleManager::colorType _color);
  void SetChara(const std::string& _charaSprite);
  void Close();
  void ReloadMoveToPos(eng::Vec2 _pos) { moveToPos = _pos; }
  // Gives the button's presses the keys of its slot (none past the keyed
  // slots); a closing button has none.
  void SetSlotKeys(int slot);
  // At its place at once, the switch plate turned as given.
  void ShowAtRest(bool _isSwitchRight);

  void PushButton_SwitchButton();
  void PushButton_Handle_Right();
  void PushButton_Handle_Left();
  void PushButton_Key();

 private:
  void ShowPlate();
  // Not in wait and no character or ball moving.
  bool CanOperate() const;
  // The objects of the button's presses: the main one (a handle's right turn)
  // and, on a handle, its left turn.
  eng::Object* PrimaryPress() const;
  eng::Object* SecondaryPress() const;
  eng::Routine CT_Glide();
  eng::Routine CT_DestroyLater();
};
