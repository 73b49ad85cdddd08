#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/frameLoop.h"

namespace eng {

namespace {

FrameLoop::Frame g_frame = nullptr;
double g_last = 0;                // seconds of the last frame run
double g_due = 0;                 // when the next frame is due
double g_lastTick = 0;            // seconds of the last animation frame
double g_tickSeconds = 1.0 / 60;  // the display's interval, averaged

// Animation frames come at the display's rate (60, 120, 144 Hz...); a game
// frame runs on the animation frame nearest to when it is due (within half a
// display interval), so the game keeps the options' rate on any display.
void Tick() {
  const double now = emscripten_get_now() / 1000.0;
  const double interval = now - g_lastTick;
  g_lastTick = now;
  if (interval > 0 && interval < 0.1) g_tickSeconds += (interval - g_tickSeconds) * 0.1;
  const double frameTime = 1.0 / std::max(Time::targetFrameRate(), 1);
  if (now < g_due - std::min(g_tickSeconds, frameTime) * 0.5) return;
  g_due = std::max(g_due + frameTime, now);  // a late frame does not bring a burst
  g_frame(static_cast<float>(std::min(now - g_last, FrameLoop::kMaxDelta)));
  g_last = now;
}

}  // namespace

void FrameLoop::Run(Frame frame) {
  g_frame = frame;
  g_lastTick = emscripten_get_now() / 1000.0;
  g_last = g_lastTick - 1.0 / 60;
  g_due = g_lastTick;
  // 0: the browser's animation frames; 1: unwinds instead of returning, the
  // page keeps running.
  emscripten_set_main_loop(&Tick, 0, 1);
}

}  // namespace eng
