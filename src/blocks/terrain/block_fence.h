// A fence panel whose end poles "model/pole_R" and "model/pole_L" show only
// where no fence continues on that side.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_fence : public blockBase {
 public:
  void Start() override;
};
