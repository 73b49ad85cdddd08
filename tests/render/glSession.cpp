#include "glSession.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/platform/window.h"
#include "engine/render/glRenderer.h"
#include "engine/render/renderer.h"

extern char** environ;

// Mesa and X keep a few allocations until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libGLX\nleak:libGL.so\nleak:swrast_dri\nleak:libgallium\nleak:libLLVM\n"
         "leak:libX11\nleak:libxcb\nleak:libglfw\nleak:_dl_\n";
}

namespace kolu_test {

namespace {

pid_t g_xvfb = 0;

void StopXvfb() {
  if (g_xvfb > 0) {
    kill(g_xvfb, SIGTERM);
    waitpid(g_xvfb, nullptr, 0);
    g_xvfb = 0;
  }
}

bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

bool StartXvfb(std::string* reason) {
  std::string xvfb;
  for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
    if (Exists(p)) xvfb = p;
  }
  if (xvfb.empty()) {
    *reason = "Xvfb is not installed (tools/install-deps.sh installs it)";
    return false;
  }
  for (int display = 91; display < 160; ++display) {
    const std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    if (Exists(lock) || Exists(socket)) continue;
    const std::string name = ":" + std::to_string(display);
    const char* args[] = {xvfb.c_str(),  name.c_str(), "-screen", "0",
                          "1024x768x24", "-nolisten",  "tcp",     nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, xvfb.c_str(), nullptr, nullptr, const_cast<char**>(args), environ) != 0) {
      continue;
    }
    for (int i = 0; i < 100 && !Exists(socket); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (waitpid(pid, nullptr, WNOHANG) == pid) break;  // it gave up (display taken)
    }
    if (!Exists(socket)) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
      continue;
    }
    g_xvfb = pid;
    std::atexit(StopXvfb);
    setenv("DISPLAY", name.c_str(), 1);
    return true;
  }
  *reason = "Xvfb could not start on any free display";
  return false;
}

}  // namespace

bool GlSession::Ensure(std::string* reason) {
  static bool tried = false, ok = false;
  static std::string why;
  if (!tried) {
    tried = true;
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    if (StartXvfb(&why)) {
      eng::WindowOptions wo;
      wo.width = kWidth;
      wo.height = kHeight;
      wo.visible = false;
      wo.samples = 0;
      if (!eng::Window::Open(wo, &why)) {
        why = "no GL window under Xvfb: " + why;
      } else if (auto r = eng::GlRenderer::Create(&why)) {
        eng::Renderer::Use(std::move(r));
        ok = true;
      }
    }
  }
  if (reason) *reason = why;
  return ok;
}

}  // namespace kolu_test
