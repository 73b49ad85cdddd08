// A character's start cell: places the character there when the stage starts
// and puts it back on every reset.
#pragma once

#include "blocks/gimmick/blockBase.h"

class puzzleCharaBase;

class block_charaStartPos : public blockBase {
 public:
  static constexpr const char* kTemplatePath = "block/chara/block_charaStartPos";

  int charaID = 0;
  puzzleCharaBase* charaScript = nullptr;

  void Start() override;
  void Set_charaStartPos();
  void BaseReset() override;
};
