#include <emscripten/emscripten.h>

#include "engine/core/log.h"
#include "engine/platform/url.h"

namespace {

// clang-format off
// A new tab without a way back to this page; false when a pop-up blocker said no.
EM_JS(int, kolu_open_tab, (const char* url), {
  var w = window.open(UTF8ToString(url), "_blank");
  if (!w) return 0;
  w.opener = null;
  return 1;
});
// clang-format on

}  // namespace

namespace eng {

bool Url::OpenWithSystem(const std::string& url) {
  if (!kolu_open_tab(url.c_str())) {
    Log::Warn("Url: the browser did not open " + url);
    return false;
  }
  return true;
}

}  // namespace eng
