// A low line of grass that characters walk through; it ripples when one arrives.
#pragma once

#include <string>
#include <vector>

#include "blocks/gimmick/blockBase.h"

namespace eng {
class Animator;
}

class block_lineGrass : public blockBase {
 public:
  std::string onCharaPlayAnimation = "onChara";
  eng::Object* modelArea = nullptr;  // child "modelArea"
  std::vector<eng::Animator*> aniCon;

  void Start() override;
  void Base_OnChara_Start() override;
};
