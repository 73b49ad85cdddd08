// A wall plant or wall ornament on a terrain face, facing out of the wall.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_tsuta : public blockBase {
 public:
  bool isRandomObjectActive = false;  // show one random child
  bool isRandomRotate = false;        // random quarter turn in the wall's plane

  void Start() override;
};
