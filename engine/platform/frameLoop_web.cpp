#include <emscripten/emscripten.h>

#include "engine/core/time.h"
#include "engine/platform/fixedStep.h"
#include "engine/platform/frameLoop.h"
#include "engine/platform/window.h"

namespace eng {

namespace {

FrameLoop::Frame g_frame = nullptr;
FixedStepClock g_clock;
double g_last = 0;  // seconds of the last animation frame

// Animation frames come at the display's rate (60, 120, 144 Hz...); each
// runs the fixed steps due since the last, so the game keeps the options'
// rate on any display and draws only when something was stepped.
void Tick() {
  const double now = emscripten_get_now() / 1000.0;
  Window::PollEvents();
  const int steps = g_clock.Advance(now - g_last, Time::FixedFrameTime());
  g_last = now;
  if (steps > 0 && !g_frame(steps)) emscripten_cancel_main_loop();
}

}  // namespace

void FrameLoop::Run(Frame frame) {
  g_frame = frame;
  // The first animation frame runs one step.
  g_last = emscripten_get_now() / 1000.0 - Time::FixedFrameTime();
  // 0: the browser's animation frames; 1: unwinds instead of returning, the
  // page keeps running.
  emscripten_set_main_loop(&Tick, 0, 1);
}

}  // namespace eng
