#include "engine/platform/url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "engine/core/log.h"

extern char** environ;

namespace eng {

namespace {

bool headlessMode = false;
std::string lastOpened;
std::vector<pid_t> running;  // handlers started earlier, reaped once they end

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  const size_t n = std::strlen(prefix);
  if (text.size() <= n) return false;  // the scheme alone is no link
  for (size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Empty when the link may be opened, else why not.
std::string Refusal(const std::string& url) {
  if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://") &&
      !StartsWithNoCase(url, "mailto:")) {
    return "only http, https and mailto links are opened";
  }
  const bool bad = std::any_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
  if (bad) return "the link contains a space or a control character";
  return "";
}

void ReapFinished() {
  std::erase_if(running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool Url::Open(const std::string& url) {
  const std::string refusal = Refusal(url);
  if (!refusal.empty()) {
    Log::Warn("Url: link refused (" + refusal + "): " + url);
    return false;
  }
  if (headlessMode) {
    lastOpened = url;
    Log::Info("Url: headless, not opening " + url);
    return true;
  }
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

void Url::SetHeadless(bool headless) {
  headlessMode = headless;
}

const std::string& Url::LastOpened() {
  return lastOpened;
}

}  // namespace eng
