// Base of the collectible goal blocks: collected when a character comes
// within 0.5 of it, shown again on reset.
#pragma once

#include "blocks/gimmick/blockBase.h"

class clearManager;
class puzzleCharaBase;

class clearBlockBase : public blockBase {
 public:
  static constexpr float kHitDistance = 0.5f;

  eng::Object* getObject = nullptr;
  ::clearManager* clearManager = nullptr;
  eng::Object* effect_get = nullptr;
  bool isGet = false;

  void ClearBlockBaseStart();
  virtual void HitChara(puzzleCharaBase* hitCharaScript) {}
  void BaseReset() override;
  void TurnState(turnStateIo& io) override;

 private:
  eng::Routine CT_CheckHitChara();
};
