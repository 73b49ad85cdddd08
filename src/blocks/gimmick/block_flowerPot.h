// Flower pot: blooms when an acorn comes to rest on it; the flower-breaker
// event closes it again.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_flowerPot : public blockBase {
 public:
  bool isFlowerOpen = false;
  eng::Object* flowerObject = nullptr;

  void Start() override;
  void BaseReset() override { CloseFlower(); }
  void TurnState(turnStateIo& io) override;
  void OpenFlower();
  void CloseFlower();
};
