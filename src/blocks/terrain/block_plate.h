// A flat plate on the ground that characters walk over; one of its variants.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_plate : public blockBase {
 public:
  void Start() override;
};
