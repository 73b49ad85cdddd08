#include "glSession.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/window.h"
#include "engine/render/glRenderer.h"
#include "engine/render/renderer.h"

extern char** environ;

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
  // Xvfb picks a free display itself and writes its number to the pipe, so
  // test processes started side by side never race for one.
  int fds[2];
  if (pipe(fds) != 0) {
    *reason = "no pipe for Xvfb";
    return false;
  }
  const std::string fd = std::to_string(fds[1]);
  const char* args[] = {xvfb.c_str(),  "-displayfd", fd.c_str(), "-screen", "0",
                        "1024x768x24", "-nolisten",  "tcp",      nullptr};
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, xvfb.c_str(), nullptr, nullptr, const_cast<char**>(args), environ);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    *reason = "Xvfb could not be started";
    return false;
  }
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    *reason = "Xvfb started but named no display";
    return false;
  }
  g_xvfb = pid;
  std::atexit(StopXvfb);
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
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
