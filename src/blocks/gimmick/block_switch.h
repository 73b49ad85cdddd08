// Switch lever: a character next to it gets the switch button of its colour;
// every lever of a colour flips on every change of that colour.
#pragma once

#include "blocks/gimmick/blockBase.h"

namespace eng {
class AudioSource;
}

class block_switch : public blockBase {
 public:
  static constexpr float delta = 20;  // smoothing rate and angle at full throw

  puzzleManager::colorType color = puzzleManager::green;
  bool canUseHandle = false;
  eng::Object* buttonOpenChara = nullptr;
  eng::Object* switchObject = nullptr;  // the lever, child "gimmickSwitchLever"
  float deltaValue = 0;                 // -1 to 1
  float toDeltaValue = 1;               // 1 or -1
  eng::AudioSource* SE_R = nullptr;
  eng::AudioSource* SE_L = nullptr;

  void Start() override;
  void Base_SwitchGimmick_Change() override;
  void Base_NearChara_Start() override;
  void Base_NearChara_End() override;
  void TurnState(turnStateIo& io) override;

 private:
  eng::Routine CT_Lever();
};
