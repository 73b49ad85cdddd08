// Crumbling floor: shakes when first stepped on and breaks at the start of
// the next turn, leaving a hole until the reset.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_boro : public blockBase {
 public:
  eng::Object* SE_break = nullptr;
  eng::Object* SE_destroy = nullptr;
  // The floor's own memory of having been stepped on since the reset; it
  // hides blockBase::isOnChara, which stays the ride check's state.
  bool isOnChara = false;
  bool isBreak = false;
  eng::Object* boroParts = nullptr;
  eng::Object* effect_break = nullptr;

  void Start() override;
  void BaseReset() override;
  void Base_TurnStart() override;
  void TurnState(turnStateIo& io) override;

  eng::Routine CT_CheckOnChara();

 private:
  void Break();
};
