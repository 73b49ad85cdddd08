// The program's one window with its GL context (GLFW: OpenGL 3.3 core on the
// desktop, WebGL2 in the browser). Input arrives as events in Input; the
// framebuffer size is reported through Screen. Closed, every call does nothing.
#pragma once

#include <string>

namespace eng {

struct WindowOptions {
  int width = 540, height = 960;  // portrait by default
  std::string title = "Kolu";
  bool visible = true;
  int samples = 4;  // multisampling of the screen
};

class Window {
 public:
  // False (with the reason) when no window or context can be made.
  static bool Open(const WindowOptions& options, std::string* error = nullptr);
  static bool isOpen();
  static void Close();
  // Input events into Input, the framebuffer size into Screen.
  static void PollEvents();
  static void SwapBuffers();
  static bool shouldClose();
  // Monotonic seconds.
  static double Now();
};

}  // namespace eng
