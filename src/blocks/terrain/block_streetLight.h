// A street light whose lamp swings and glows at its own slow pace.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_streetLight : public blockBase {
 public:
  void Start() override;
};
