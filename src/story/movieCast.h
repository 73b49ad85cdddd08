// Slow motion in a movie: the two operations the movie's animation events
// call, and the events of this cast as a list of (movie time, time scale)
// fired on its own unscaled clock (scale 1 is the reset).
#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"

class movieCast : public eng::Component {
 public:
  std::vector<std::pair<float, float>> slowEvents;  // seconds from start, time scale

  void Start() override;
  void AnimationEvent_Slow(float scale);
  void AnimationEvent_SlowReset();

 private:
  eng::Routine CT_Events();
};
