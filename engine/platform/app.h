// The desktop (and browser) main loop: a window, the GL renderer and audio
// around the simulation, which runs in fixed steps (App::Step) from the
// frame loop's accumulator and is drawn once per display frame; or, for
// screenshots, a fixed number of steps each drawn.
#pragma once

#include <string>

namespace eng {

struct AppOptions {
  std::string startScene;
  int width = 540, height = 960;
  std::string screenshotFile;  // set: run and draw `frames` steps, write the PNG, quit
  int frames = 0;              // > 0: quit after that many steps (a screenshot takes 1)
  bool sound = true;
};

class App {
 public:
  // Exit status: 0 on success, 1 (after a clear message) on failure.
  static int Run(const AppOptions& options);
  // One simulation step of the fixed frame time, the input that came since
  // the last one delivered first: the one step of every run, windowed,
  // browser and headless alike.
  static void Step();
};

}  // namespace eng
