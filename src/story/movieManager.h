// On "movieManager" in every movie scene: the movie's frame rate, and the
// one end of the movie (timeline run out or skip) with its scene change.
#pragma once

#include "engine/core/component.h"

class movieManager : public eng::Component {
 public:
  int targetFPS = 60;
  bool isMoveEnd = false;

  void Start() override;
  void PushSkipButton() { MovieEnd(); }
  // Acts once: back to the stage select, or to the title after the first
  // showing of the staff credits (or of the happy end).
  void MovieEnd();

 private:
  eng::Routine CT_FrameRate();
};
