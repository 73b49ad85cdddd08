// A rock filling its cell: a random quarter turn and, on some templates, one
// of several modelled shapes.
#pragma once

#include "blocks/gimmick/blockBase.h"

class block_rock : public blockBase {
 public:
  bool isRandomModel = false;  // template: show one random child of "model"
  bool isRandomRotate = true;

  void Start() override;
};
