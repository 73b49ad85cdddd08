// The real-time frame loop of a windowed run: calls `frame` with the elapsed
// seconds at the target frame rate of Time (60, or 30 in eco mode) until the
// window closes. Desktop: a loop that sleeps between frames; browser: the
// page's animation frames, skipped down to the target rate (never returns).
#pragma once

namespace eng {

class FrameLoop {
 public:
  using Frame = void (*)(float delta);
  // Long stalls (a dragged window, a hidden tab) count as one slow frame.
  static constexpr double kMaxDelta = 0.1;
  static void Run(Frame frame);
};

}  // namespace eng
