// HTTP form posts with a completion callback on the main thread.
//
// A request is started with PostForm and ends exactly once: its callback runs
// from Poll, which the engine calls every frame (after the routines), never
// from inside PostForm and never on another thread.
//
// A backend (http_desktop.cpp: libcurl multi, polled; http_web.cpp: fetch) must:
// send a multipart/form-data POST with the fields in the given order, follow
// redirects, end the request after `timeoutSeconds`, report the HTTP status and
// body, and report a transport failure or an HTTP status of 400 and up as an
// error with a readable text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct HttpFormField {
  std::string name;
  std::string value;
};

struct HttpResponse {
  long status = 0;    // 0 when no answer arrived
  std::string body;   // the answer's body (also for HTTP error statuses)
  std::string error;  // empty on success, else what went wrong
  bool ok() const { return error.empty(); }
};

class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  static constexpr float kDefaultTimeoutSeconds = 30.0f;
  // Answers larger than this end in an error instead of growing without bound.
  static constexpr size_t kMaxResponseBytes = 4 * 1024 * 1024;

  static void PostForm(const std::string& url, const std::vector<HttpFormField>& fields,
                       Callback done, float timeoutSeconds = kDefaultTimeoutSeconds);
  // Advances the transfers and delivers the callbacks of those that ended.
  static void Poll();
  // Requests started and not yet delivered.
  static size_t Pending();
};

}  // namespace eng
