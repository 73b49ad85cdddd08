// A flower on a ground cell: a little random size, offset and turn; it plays
// its arrival and leaving animations (with their effects) as characters come
// and go on the cell.
#pragma once

#include <string>

#include "blocks/gimmick/blockBase.h"

namespace eng {
class Animator;
}

class block_flower : public blockBase {
 public:
  float scaleRandomValue = 0.1f;
  float positionRandomValue = 0.1f;
  std::string animationName_onCharaStart = "onCharaStart";
  std::string animationName_onCharaEnd = "onCharaEnd";
  eng::Object* effect_onCharaStart = nullptr;  // optional child
  eng::Object* effect_onCharaEnd = nullptr;    // optional child
  eng::Object* modelObject = nullptr;          // child "model"
  eng::Animator* aniCon = nullptr;             // the model's

  void Start() override;
  void Base_OnChara_Start() override;
  void Base_OnChara_End() override;
};
