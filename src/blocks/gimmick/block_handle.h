// Handle: a character next to it gets the handle button of its colour; a
// turn broadcasts to the blocks of that colour and spins this handle.
#pragma once

#include "blocks/gimmick/blockBase.h"

namespace eng {
class AudioSource;
}

class block_handle : public blockBase {
 public:
  puzzleManager::colorType color = puzzleManager::green;
  eng::Object* handleObject = nullptr;  // "model_handle/handle"
  bool canUseHandle = false;
  eng::Object* buttonOpenChara = nullptr;
  float rotateSpeed = 0;  // -1 to 1
  eng::AudioSource* SE = nullptr;

  void Start() override;
  void Base_HandleGimmick_Rotate(bool _isPlus) override;
  void Base_NearChara_Start() override;
  void Base_NearChara_End() override;
  void TurnState(turnStateIo& io) override;

 private:
  eng::Routine CT_Spin();
};
