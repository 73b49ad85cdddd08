// A tuft of tall grass on a ground cell: its plants sway at their own pace and
// bend while a character stands on the cell.
#pragma once

#include <string>
#include <vector>

#include "blocks/gimmick/blockBase.h"

namespace eng {
class Animator;
}

class block_grassPole : public blockBase {
 public:
  std::string animationName_onCharaStart = "onCharaStart";
  std::string animationName_onCharaEnd = "onCharaEnd";
  eng::Object* modelArea = nullptr;  // child "modelArea"
  bool isRandomRotate = false;
  bool isRandomPosition = false;
  bool isRandomScale = false;
  std::vector<eng::Animator*> aniCon;

  void Start() override;
  void Base_OnChara_Start() override;
  void Base_OnChara_End() override;
};
