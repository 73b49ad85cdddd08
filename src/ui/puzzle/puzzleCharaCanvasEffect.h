// A character's on-screen status overlay: the operated-character mark and the
// counters and marks the character's effect object switches by child name.
// It keeps itself over the character's screen position.
#pragma once

#include "engine/core/component.h"

namespace eng {
class Camera;
}

class puzzleCharaManager;

class puzzleCharaCanvasEffect : public eng::Component {
 public:
  // Behind the controls and menus, over the panel that turns the camera.
  static constexpr int kSiblingIndex = 5;

  eng::Object* targetChara = nullptr;
  eng::Camera* puzzleCamera = nullptr;
  ::puzzleCharaManager* charaManager = nullptr;

  void Start() override;
  void Update() override;
  void ActiveCharaPosition(bool _isActive);
};
