#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/frameLoop.h"

namespace eng {

namespace {

FrameLoop::Frame g_frame = nullptr;
double g_last = 0;  // seconds of the last frame run
double g_due = 0;   // when the next frame is due

// Animation frames come at the display's rate (60, 120, 144 Hz...); a frame
// runs once it is due, within a little of the display's jitter, so the game
// keeps the options' rate on any display.
void Tick() {
  const double now = emscripten_get_now() / 1000.0;
  const double frameTime = 1.0 / std::max(Time::targetFrameRate(), 1);
  const double slack = std::min(0.003, frameTime * 0.25);
  if (now < g_due - slack) return;
  g_due = std::max(g_due + frameTime, now);  // a late frame does not bring a burst
  g_frame(static_cast<float>(std::min(now - g_last, FrameLoop::kMaxDelta)));
  g_last = now;
}

}  // namespace

void FrameLoop::Run(Frame frame) {
  g_frame = frame;
  g_last = emscripten_get_now() / 1000.0 - 1.0 / 60;
  g_due = g_last;
  // 0: the browser's animation frames; 1: unwinds instead of returning, the
  // page keeps running.
  emscripten_set_main_loop(&Tick, 0, 1);
}

}  // namespace eng
