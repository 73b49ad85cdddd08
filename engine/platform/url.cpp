/*
 * Decides whether a link may be opened, then either records it or passes it to the platform's
 * opener. Open asks Refusal first, so neither lastOpened nor OpenWithSystem gets a link that
 * failed the check. SetHeadless chooses between these two ends for the calls that follow.
 */
#include "engine/platform/url.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/log.h"

namespace eng {

namespace {

bool headlessMode = false;
std::string lastOpened;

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

}  // namespace

bool Url::Open(const std::string& url) {
  const std::string refusal = Refusal(url);
  if (!refusal.empty()) {
    Log::Warn("Url: link refused (" + refusal + "): " + url);
    return false;
  }
  // A recorded link has passed the same check as an opened one, so headless runs see the same
  // refusals.
  if (headlessMode) {
    lastOpened = url;
    Log::Info("Url: headless, not opening " + url);
    return true;
  }
  return OpenWithSystem(url);
}

void Url::SetHeadless(bool headless) {
  headlessMode = headless;
}

const std::string& Url::LastOpened() {
  return lastOpened;
}

}  // namespace eng
