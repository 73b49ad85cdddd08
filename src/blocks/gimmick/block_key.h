// Key: the first character to walk into its cell picks it up; nobody else
// gets it until the next reset.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_key : public blockBase {
 public:
  eng::Object* statusIconManager = nullptr;  // never read
  bool isGet = false;
  eng::Object* item = nullptr;  // child "item", the visible key

  void Start() override;
  void BaseReset() override;
  void Base_OnChara_Start() override;
  void TurnState(turnStateIo& io) override;
};
