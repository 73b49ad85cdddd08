// The clear screen's three buttons (replay, next stage, back), opened and
// closed in a staggered sequence.
#pragma once

#include "engine/core/component.h"

namespace eng {
class Animator;
}

class stageClearMenu : public eng::Component {
 public:
  enum AnimationType { open = 0, close = 1, none = 2 };

  eng::Animator* button_replay = nullptr;
  eng::Animator* button_nextStage = nullptr;
  eng::Animator* button_back = nullptr;
  AnimationType replayButtonAnimation = none;
  AnimationType nextStageButtonAnimation = none;
  AnimationType backButtonAnimation = none;
  static constexpr float openIntervalTime = 0.1f;
  int openCount = 0;  // calls of OpenStageClearMenuButton

  void OpenStageClearMenuButton(AnimationType _replayButtonAnimation,
                                AnimationType _nextStageButtonAnimation,
                                AnimationType _backButtonAnimation);

 private:
  eng::Routine CT_OpenButtons();
};
