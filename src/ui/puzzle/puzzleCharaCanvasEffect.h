// A character's on-screen status overlay: the operated-character mark and the
// counters and marks the character's effect object switches by child name.
#pragma once

#include "engine/core/component.h"

class puzzleCamera;

class puzzleCharaCanvasEffect : public eng::Component {
 public:
  eng::Object* targetChara = nullptr;
  ::puzzleCamera* puzzleCamera = nullptr;
};
