// The desktop (and browser) main loop: a window, the GL renderer and audio
// around Engine::Step, at the target frame rate or, for screenshots, a fixed
// number of fixed-time frames.
#pragma once

#include <string>

namespace eng {

struct AppOptions {
  std::string startScene;
  int width = 540, height = 960;
  std::string screenshotFile;  // set: render `frames` frames, write the PNG, quit
  int frames = 1;
  bool sound = true;
};

class App {
 public:
  // Exit status: 0 on success, 1 (after a clear message) on failure.
  static int Run(const AppOptions& options);
};

}  // namespace eng
