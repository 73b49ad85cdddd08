// The second character; all behaviour comes from puzzleCharaBase.
#pragma once

#include "puzzle/puzzleCharaBase.h"

class puzzleChara_sefi : public puzzleCharaBase {
 public:
  void Start() override { BaseStart(); }
};
