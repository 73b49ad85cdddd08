// Lock box: a solid box that the registry's BlockAction_OpenLock opens; the
// key hole where the attempt's key is used calls it. A reset locks it again.
#pragma once

#include "blocks/gimmick/blockBase.h"

namespace eng {
class BoxCollider;
}

class block_lockBox : public blockBase {
 public:
  eng::BoxCollider* col = nullptr;
  eng::Object* block = nullptr;  // child "block", the visible box

  void Start() override;
  void BaseReset() override { ChangeLock(true); }
  void TurnState(turnStateIo& io) override;

  void ChangeLock(bool isLock);
  void OpenLock() { ChangeLock(false); }
};
