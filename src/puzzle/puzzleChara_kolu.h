// The first character; all behaviour comes from puzzleCharaBase.
#pragma once

#include "puzzle/puzzleCharaBase.h"

class puzzleChara_kolu : public puzzleCharaBase {
 public:
  void Start() override { BaseStart(); }
};
