// A private Xvfb display for tests that draw or open windows: started once
// per test process, stopped at its exit, and named in DISPLAY for the process
// and the programs it starts. Xvfb picks a free display itself and names it
// on a pipe, so test processes started side by side never race for one.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace kolu_test {

inline pid_t& XvfbPid() {
  static pid_t pid = 0;
  return pid;
}

inline void StopXvfb() {
  if (XvfbPid() > 0) {
    kill(XvfbPid(), SIGTERM);
    waitpid(XvfbPid(), nullptr, 0);
    XvfbPid() = 0;
  }
}

// False with the reason when no display can be had.
inline bool StartXvfb(std::string* reason) {
  if (XvfbPid() > 0) return true;
  std::string xvfb;
  struct stat st {};
  for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
    if (stat(p, &st) == 0) xvfb = p;
  }
  if (xvfb.empty()) {
    *reason = "Xvfb is not installed (tools/install-deps.sh installs it)";
    return false;
  }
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
  XvfbPid() = pid;
  std::atexit(StopXvfb);
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
}

}  // namespace kolu_test
