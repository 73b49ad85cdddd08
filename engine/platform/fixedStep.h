// The simulation's one fixed step in a real-time loop: the time between
// display frames is added up and taken off in whole steps, so the game runs
// the same steps on a slow machine, a fast one and any display rate. After a
// stall (a dragged window, a hidden tab) at most kMaxCatchUp steps run and
// the rest of the time is dropped, so a slow frame does not bring more.
#pragma once

namespace eng {

class FixedStepClock {
 public:
  static constexpr int kMaxCatchUp = 4;

  // The steps of `step` seconds due for a display frame `elapsed` seconds
  // after the last one. A frame a hair short of a step (display timing
  // jitter) still takes it, borrowing the difference from the next.
  int Advance(double elapsed, double step);

 private:
  double accumulated_ = 0;
};

}  // namespace eng
