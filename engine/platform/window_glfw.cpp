// GL's loader header must come before GLFW's.
#include "engine/render/gl.h"
// clang-format off
#include <GLFW/glfw3.h>
// clang-format on

#include <array>
#include <chrono>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/webPage.h"
#endif

namespace eng {

namespace {

// Null means closed. Open sets it and Close clears it, and UpdateScreenSize and ToScreen use it
// without a test, so they may run only while the window is open.
GLFWwindow* g_window = nullptr;

// Letters, digits and function keys are mapped by their distance from the first of their range, so
// Key must keep a to z, num0 to num9 and f1 to f12 consecutive and in order: GLFW_KEY_C becomes
// Key::a + 2.
Key FromGlfw(int k) {
  if (k >= GLFW_KEY_A && k <= GLFW_KEY_Z)
    return static_cast<Key>(static_cast<int>(Key::a) + k - GLFW_KEY_A);
  if (k >= GLFW_KEY_0 && k <= GLFW_KEY_9) {
    return static_cast<Key>(static_cast<int>(Key::num0) + k - GLFW_KEY_0);
  }
  if (k >= GLFW_KEY_F1 && k <= GLFW_KEY_F12) {
    return static_cast<Key>(static_cast<int>(Key::f1) + k - GLFW_KEY_F1);
  }
  switch (k) {
    case GLFW_KEY_SPACE:
      return Key::space;
    case GLFW_KEY_ENTER:
    case GLFW_KEY_KP_ENTER:
      return Key::enter;
    case GLFW_KEY_ESCAPE:
      return Key::escape;
    case GLFW_KEY_BACKSPACE:
      return Key::backspace;
    case GLFW_KEY_TAB:
      return Key::tab;
    case GLFW_KEY_LEFT:
      return Key::left;
    case GLFW_KEY_RIGHT:
      return Key::right;
    case GLFW_KEY_UP:
      return Key::up;
    case GLFW_KEY_DOWN:
      return Key::down;
    case GLFW_KEY_LEFT_CONTROL:
    case GLFW_KEY_RIGHT_CONTROL:
      return Key::ctrl;
    case GLFW_KEY_LEFT_SHIFT:
    case GLFW_KEY_RIGHT_SHIFT:
      return Key::shift;
    default:
      return Key::unknown;
  }
}

void OnKey(GLFWwindow*, int key, int, int action, int) {
  const Key k = FromGlfw(key);
  // Without the repeat test a held key would count as a release, because whatever is not
  // GLFW_PRESS becomes KeyUp below.
  if (k == Key::unknown || action == GLFW_REPEAT) return;
  Input::Inject(action == GLFW_PRESS ? InputEvent::KeyDown(k) : InputEvent::KeyUp(k));
}

void UpdateScreenSize() {
  int fw = 0, fh = 0;
#ifdef __EMSCRIPTEN__
  // The canvas follows the page (rotation, zoom), not a window's frame.
  WebPage::FitCanvas(fw, fh);
#else
  glfwGetFramebufferSize(g_window, &fw, &fh);
#endif
  // A minimized window can report a framebuffer of 0 by 0; Screen then keeps its last size.
  if (fw > 0 && fh > 0) Screen::SetSize(fw, fh);
}

#ifndef __EMSCRIPTEN__
// Mouse and gamepads through GLFW: the desktop only. In the browser the page
// reads them (its GLFW knows no touch and maps no gamepads).
bool g_mouseDown = false;
// The state last sent for each button, indexed by GLFW's button number; PollGamepad sends an event
// only where the new state differs.
std::array<bool, GLFW_GAMEPAD_BUTTON_LAST + 1> g_pad{};

// Window coordinates (top-left origin) to framebuffer pixels (bottom-left).
Vec2 ToScreen(double x, double y) {
  int ww = 1, wh = 1, fw = 1, fh = 1;
  glfwGetWindowSize(g_window, &ww, &wh);
  glfwGetFramebufferSize(g_window, &fw, &fh);
  // The two sizes differ on high-density displays. With a 540x960 window and a 1080x1920
  // framebuffer both scales are 2, so the cursor at (100, 200) becomes (200, 1520). A zero window
  // size falls back to 1 instead of dividing by it.
  const float sx = ww > 0 ? static_cast<float>(fw) / ww : 1,
              sy = wh > 0 ? static_cast<float>(fh) / wh : 1;
  return {static_cast<float>(x) * sx, static_cast<float>(wh - y) * sy};
}

void OnMouseButton(GLFWwindow* w, int button, int action, int) {
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  double x = 0, y = 0;
  glfwGetCursorPos(w, &x, &y);
  g_mouseDown = action == GLFW_PRESS;
  Input::Inject(g_mouseDown ? InputEvent::PointerDown(ToScreen(x, y))
                            : InputEvent::PointerUp(ToScreen(x, y)));
}

void OnCursor(GLFWwindow*, double x, double y) {
  // Moves count only between press and release, so hovering sends nothing.
  if (g_mouseDown) Input::Inject(InputEvent::PointerMove(ToScreen(x, y)));
}

// GLFW has no callback for gamepad buttons, so their state is read on each PollEvents and turned
// into key events by comparing it with g_pad.
void PollGamepad() {
  static const std::array<std::pair<int, Key>, 12> kMap = {{
      {GLFW_GAMEPAD_BUTTON_A, Key::gamepadA},
      {GLFW_GAMEPAD_BUTTON_B, Key::gamepadB},
      {GLFW_GAMEPAD_BUTTON_X, Key::gamepadX},
      {GLFW_GAMEPAD_BUTTON_Y, Key::gamepadY},
      {GLFW_GAMEPAD_BUTTON_LEFT_BUMPER, Key::gamepadLeftBumper},
      {GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER, Key::gamepadRightBumper},
      {GLFW_GAMEPAD_BUTTON_BACK, Key::gamepadBack},
      {GLFW_GAMEPAD_BUTTON_START, Key::gamepadStart},
      {GLFW_GAMEPAD_BUTTON_DPAD_UP, Key::gamepadUp},
      {GLFW_GAMEPAD_BUTTON_DPAD_RIGHT, Key::gamepadRight},
      {GLFW_GAMEPAD_BUTTON_DPAD_DOWN, Key::gamepadDown},
      {GLFW_GAMEPAD_BUTTON_DPAD_LEFT, Key::gamepadLeft},
  }};
  GLFWgamepadstate state{};
  bool any = false;
  // The first pad that has a mapping and can be read wins. With none, every button below reads as
  // up, so unplugging a pad releases the keys it held.
  for (int j = GLFW_JOYSTICK_1; j <= GLFW_JOYSTICK_LAST && !any; ++j) {
    any = glfwJoystickIsGamepad(j) && glfwGetGamepadState(j, &state);
  }
  // The left stick pushed well over presses the d-pad button of its way.
  const float sx = state.axes[GLFW_GAMEPAD_AXIS_LEFT_X], sy = state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y];
  // GLFW's vertical axis grows downwards, so up is negative: sy = -0.8 holds the up button and
  // -0.5 holds nothing. A diagonal push can hold two directions at once.
  auto stick = [&](int button) {
    constexpr float kTilt = 0.6f;
    switch (button) {
      case GLFW_GAMEPAD_BUTTON_DPAD_UP:
        return sy < -kTilt;
      case GLFW_GAMEPAD_BUTTON_DPAD_DOWN:
        return sy > kTilt;
      case GLFW_GAMEPAD_BUTTON_DPAD_LEFT:
        return sx < -kTilt;
      case GLFW_GAMEPAD_BUTTON_DPAD_RIGHT:
        return sx > kTilt;
      default:
        return false;
    }
  };
  for (const auto& [button, key] : kMap) {
    // Button and stick are joined before the comparison, so letting go of one while the other
    // still holds the same direction sends no KeyUp.
    const bool down = any && (state.buttons[button] == GLFW_PRESS || stick(button));
    if (down != g_pad[button]) {
      g_pad[button] = down;
      Input::Inject(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
    }
  }
}
#endif

}  // namespace

// Options are ignored when a window is already open. Each failure after glfwInit leaves g_window
// null, so Open can be called again.
bool Window::Open(const WindowOptions& o, std::string* error) {
  if (g_window) return true;
  // Close leaves GLFW initialized, and glfwInit then answers true at once when a window is opened
  // again.
  if (!glfwInit()) {
    if (error) *error = "no display to open a window on";
    return false;
  }
#ifndef __EMSCRIPTEN__
  // Hints are read by glfwCreateWindow and must be set before it. macOS gives a 3.3 core context
  // only with the forward-compatible flag.
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
#endif
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_VISIBLE, o.visible ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_SAMPLES, o.samples);
  g_window = glfwCreateWindow(o.width, o.height, o.title.c_str(), nullptr, nullptr);
  if (!g_window) {
    glfwTerminate();
    if (error) *error = "cannot create an OpenGL 3.3 window";
    return false;
  }
  // GLEW loads its functions through the current context, so this has to come before glewInit. The
  // desktop's Share::Send also finds its clipboard window through the current context.
  glfwMakeContextCurrent(g_window);
#ifndef __EMSCRIPTEN__
  // Lets GLEW load functions that the driver does not advertise, which core profiles can need.
  glewExperimental = GL_TRUE;
  if (glewInit() != GLEW_OK) {
    Close();
    if (error) *error = "cannot load the OpenGL functions";
    return false;
  }
  glGetError();         // GLEW's probe leaves a harmless error behind
  glfwSwapInterval(0);  // the loop keeps the frame rate itself
#endif
  glfwSetKeyCallback(g_window, OnKey);
#ifdef __EMSCRIPTEN__
  WebPage::AttachInput();
#else
  glfwSetMouseButtonCallback(g_window, OnMouseButton);
  glfwSetCursorPosCallback(g_window, OnCursor);
#endif
  // Gives Screen its size before the first PollEvents.
  UpdateScreenSize();
  return true;
}

bool Window::isOpen() {
  return g_window != nullptr;
}

void Window::Close() {
  if (!g_window) return;
  glfwDestroyWindow(g_window);
  g_window = nullptr;
  // No glfwTerminate: it unloads the GL driver, whose few allocations kept to
  // the end would then show up in leak reports with no module to name.
}

// On the desktop, glfwPollEvents runs OnKey, OnMouseButton and OnCursor within this call. Gamepads
// need their own pass, and the framebuffer size is read last, after GLFW has handled any resize.
void Window::PollEvents() {
  if (!g_window) return;
  glfwPollEvents();
#ifdef __EMSCRIPTEN__
  WebPage::PollGamepad();
#else
  PollGamepad();
#endif
  UpdateScreenSize();
}

void Window::SwapBuffers() {
  if (g_window) glfwSwapBuffers(g_window);
}

// Without a window this is false, not true; isOpen tells the two cases apart.
bool Window::shouldClose() {
  return g_window && glfwWindowShouldClose(g_window);
}

double Window::Now() {
  using Clock = std::chrono::steady_clock;
  // The first call fixes the zero point, so times count from there. The steady clock does not jump
  // when the system time is changed.
  static const Clock::time_point start = Clock::now();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace eng
