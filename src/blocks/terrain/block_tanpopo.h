// A dandelion: its heads sit at a random spot of the cell and open when a
// character arrives; its glow always turns to the puzzle camera.
#pragma once

#include <vector>

#include "blocks/gimmick/blockBase.h"

namespace eng {
class Animator;
}

class block_tanpopo : public blockBase {
 public:
  std::vector<eng::Animator*> aniCon;      // of the model's children
  eng::Object* billBoardObject = nullptr;  // template: faces the camera
  eng::Object* mainCamera = nullptr;       // scene object "puzzleCamera"

  // Its Update only turns the bill board to the camera.
  block_tanpopo() { SetLooksOnly(); }
  void Start() override;
  void Update() override;
  void Base_OnChara_Start() override;
};
