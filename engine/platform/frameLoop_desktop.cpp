#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/time.h"
#include "engine/platform/frameLoop.h"
#include "engine/platform/window.h"

namespace eng {

void FrameLoop::Run(Frame frame) {
  double last = Window::Now();
  while (!Window::shouldClose()) {
    const double start = Window::Now();
    frame(static_cast<float>(std::min(start - last, kMaxDelta)));
    last = start;
    Window::SwapBuffers();
    const double frameTime = 1.0 / std::max(Time::targetFrameRate(), 1);
    const double wait = start + frameTime - Window::Now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

}  // namespace eng
