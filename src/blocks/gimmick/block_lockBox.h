// Lock box: a solid box that opens through the registry's BlockAction_OpenLock.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_lockBox : public blockBase {
 public:
  bool isLock = true;

  void OpenLock() { isLock = false; }
};
