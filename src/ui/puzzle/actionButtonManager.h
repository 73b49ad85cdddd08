// Parent of the context buttons: opens one when a character comes next to a
// lever, handle or key hole, closes them when it leaves, and stacks them.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "puzzle/puzzleManager.h"

class puzzleCharaManager;
class turnStateIo;

class actionButtonManager : public eng::Component {
 public:
  enum type { handle = 0, switch_ = 1, key = 2, none = 3 };

  ::puzzleCharaManager* puzzleCharaManager = nullptr;
  ::puzzleManager* puzzleManager = nullptr;
  std::string handleAsset = "ui/puzzle/actionButton_handle";
  std::string switchAsset = "ui/puzzle/actionButton_switch";
  std::string keyAsset = "ui/puzzle/actionButton_key";
  float reverseValue = 1;

  void Start() override;

  void Open(type _openType, puzzleManager::colorType _color, eng::Object* _openCharaObject);
  void Close(type _actionType, puzzleManager::colorType _color, eng::Object* _closeCharaObject);
  void ClearClose();
  void ReloadActionButtonPos();
  void SetIsRightHand();
  // Writes or reads the open buttons (kind, colour, character) for a turn
  // snapshot; reading replaces every button at once, without its animation.
  void TurnState(turnStateIo& io);
};
