/*
 * Paces the desktop loop: each pass polls events, turns the time since the last pass into whole
 * steps, draws if any are due and sleeps for what is left of the frame.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/time.h"
#include "engine/platform/fixedStep.h"
#include "engine/platform/frameLoop.h"
#include "engine/platform/window.h"

namespace eng {

void FrameLoop::Run(Frame frame) {
  FixedStepClock clock;
  double last = Window::Now();
  while (!Window::shouldClose()) {
    const double start = Window::Now();
    Window::PollEvents();
    // Measured from start to start, so drawing and sleeping time count towards the next steps.
    const int steps = clock.Advance(start - last, Time::FixedFrameTime());
    last = start;
    if (steps > 0) {
      if (!frame(steps)) return;
      Window::SwapBuffers();
    }
    // At least 1, so a zero or negative rate cannot break the division.
    const double frameTime = 1.0 / std::max(Time::targetFrameRate(), 1);
    const double wait = start + frameTime - Window::Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

}  // namespace eng
