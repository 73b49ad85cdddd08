/*
 * Starts xdg-open for a link and returns without waiting for it to end. The process ids collect in
 * running, and each later call first reaps those that have ended.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/url.h"

extern char** environ;

namespace eng {

namespace {

std::vector<pid_t> running;  // handlers started earlier, reaped once they end

void ReapFinished() {
  // waitpid answers 0 while the handler still runs, which keeps it listed; an ended one would stay
  // a zombie if it were never waited for.
  std::erase_if(running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool Url::OpenWithSystem(const std::string& url) {
  ReapFinished();
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Warn("Url: cannot start xdg-open (" + std::string(std::strerror(error)) + ") for " + url);
    return false;
  }
  running.push_back(pid);
  return true;
}

}  // namespace eng
