// Opening a link with the system's default handler (browser, mail program).
// Only http, https and mailto links are accepted. The handler is started
// directly with an argument vector, never through a shell, so no character of
// the link can become a command.
#pragma once

#include <string>

namespace eng {

class Url {
 public:
  // True when the link was handed on (or recorded, headless). Refused links
  // and spawn failures are logged and answer false.
  static bool Open(const std::string& url);
  // Headless runs and tests record the link instead of starting a program.
  static void SetHeadless(bool headless);
  // The last link accepted while headless; empty when none.
  static const std::string& LastOpened();

 private:
  // The platform's part (url_desktop.cpp: xdg-open; url_web.cpp: a new tab),
  // for a link already checked.
  static bool OpenWithSystem(const std::string& url);
};

}  // namespace eng
