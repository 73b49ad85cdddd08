// Browser backend of Http: the page's fetch with a FormData body (multipart,
// fields in order; redirects are followed by the browser). Answers arrive
// between frames and wait until Poll, like the desktop's.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/net/http.h"

namespace eng {

namespace {

struct Finished {
  Http::Callback done;
  HttpResponse response;
};

// C++ keeps just the callback of a running request, under an id; the page holds the rest and hands
// the id back with the answer.
struct HttpState {
  int nextId = 1;
  std::map<int, Http::Callback> running;
  std::vector<Finished> finished;
  bool hooked = false;
};

HttpState& State() {
  static HttpState s;
  return s;
}

// clang-format off
EM_JS(void, kolu_http_post, (int id, const char* url, const char* names, const char* values,
                             int count, int timeoutMs, int maxBytes), {
  var form = new FormData();
  var n = names, v = values;
  for (var i = 0; i < count; ++i) {
    // Both pointers walk zero-separated lists in step. The advance is in UTF-8 bytes plus the
    // zero, not in JavaScript characters: "é" moves it by 3.
    var name = UTF8ToString(n), value = UTF8ToString(v);
    n += lengthBytesUTF8(name) + 1;
    v += lengthBytesUTF8(value) + 1;
    form.append(name, value);
  }
  var target = UTF8ToString(url);
  var abort = typeof AbortController === "function" ? new AbortController() : null;
  var timer = setTimeout(function() { if (abort) abort.abort(); }, timeoutMs);
  function done(status, body, error) {
    // The timer is stopped first, so it cannot fire after the answer. Both texts are copied to the
    // heap with room for the closing zero, and can be freed right after the call because
    // kolu_http_done copies them into strings.
    clearTimeout(timer);
    var b = lengthBytesUTF8(body) + 1, e = lengthBytesUTF8(error) + 1;
    var bp = _malloc(b), ep = _malloc(e);
    stringToUTF8(body, bp, b);
    stringToUTF8(error, ep, e);
    _kolu_http_done(id, status, bp, ep);
    _free(bp);
    _free(ep);
  }
  var status = 0;
  fetch(target, {method: "POST", body: form, redirect: "follow", signal: abort ? abort.signal : undefined})
    .then(function(r) {
      // Kept outside this handler so that a failure while reading the body still reports the
      // status that arrived.
      status = r.status;
      return r.text().then(function(text) {
        // Measured in bytes once the whole text is in; an oversized body is dropped and only the
        // error passed on.
        if (lengthBytesUTF8(text) > maxBytes) return done(status, "", "answer larger than " + maxBytes + " bytes");
        done(status, text, r.ok ? "" : "HTTP " + r.status + (r.statusText ? " " + r.statusText : ""));
      });
    })
    .catch(function(e) {
      // The abort comes from the timer, so it is reported as a timeout.
      var why = (e && e.name === "AbortError") ? "timed out after " + timeoutMs + " ms"
              : "no answer (offline, or refused by the server or the browser): " + e;
      done(status, "", why);
    });
});
// clang-format on

// Zero-separated strings, for one pass over the fields in the page.
std::string Joined(const std::vector<HttpFormField>& fields, std::string HttpFormField::*member) {
  std::string out;
  for (const HttpFormField& f : fields) {
    out += f.*member;
    // Every string gets its zero, the last and empty ones too: "a" and "bc" become the five bytes
    // a, 0, b, c, 0.
    out.push_back('\0');
  }
  return out;
}

}  // namespace

}  // namespace eng

// Called by the page's script as _kolu_http_done; C linkage keeps that name and KEEPALIVE keeps
// the function in the build. It only queues the answer, and the callback waits for Poll.
extern "C" EMSCRIPTEN_KEEPALIVE void kolu_http_done(int id, int status, const char* body,
                                                    const char* error) {
  eng::HttpState& s = eng::State();
  auto it = s.running.find(id);
  // An id is erased once answered, so a second report for it is ignored and no callback is queued
  // twice.
  if (it == s.running.end()) return;
  eng::HttpResponse r;
  r.status = status;
  r.body = body;
  r.error = error;
  s.finished.push_back({std::move(it->second), std::move(r)});
  s.running.erase(it);
}

namespace eng {

void Http::PostForm(const std::string& url, const std::vector<HttpFormField>& fields, Callback done,
                    float timeoutSeconds) {
  HttpState& s = State();
  if (!s.hooked) {
    Engine::AddFrameHook(&Http::Poll);
    s.hooked = true;
  }
  const int id = s.nextId++;
  // Stored before the fetch starts, so the answer finds its callback.
  s.running[id] = std::move(done);
  // These need to live only until kolu_http_post returns: the script copies the fields into the
  // form before it starts the fetch.
  const std::string names = Joined(fields, &HttpFormField::name);
  const std::string values = Joined(fields, &HttpFormField::value);
  kolu_http_post(id, url.c_str(), names.data(), values.data(), static_cast<int>(fields.size()),
                 static_cast<int>(timeoutSeconds * 1000.0f), static_cast<int>(kMaxResponseBytes));
}

void Http::Poll() {
  // Delivered after the walk: a callback may start the next request.
  std::vector<Finished> ready = std::move(State().finished);
  // Leaves the list definitely empty after the move, ready for answers to come.
  State().finished.clear();
  for (Finished& f : ready) {
    if (f.done) f.done(f.response);
  }
}

size_t Http::Pending() {
  const HttpState& s = State();
  return s.running.size() + s.finished.size();
}

}  // namespace eng
