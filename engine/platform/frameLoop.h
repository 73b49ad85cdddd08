// The real-time frame loop of a windowed run. Once per display frame it polls
// the window's events and calls
// `frame` with the number of fixed simulation steps due (FixedStepClock, steps
// of Time::FixedFrameTime(): 1/60 s, or 1/30 s in eco mode); the callee runs
// them and draws once. Desktop: a loop paced at the target frame rate that
// swaps the buffers after each drawn frame, until the window closes or `frame`
// answers false; browser: the page's animation frames (never returns).
#pragma once

namespace eng {

class FrameLoop {
 public:
  // Runs `steps` steps and draws; false ends the loop. Not called for a
  // display frame with no step due (nothing would change on screen).
  using Frame = bool (*)(int steps);
  static void Run(Frame frame);
};

}  // namespace eng
