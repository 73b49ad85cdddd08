// Desktop backend of Http: libcurl's multi interface, advanced once a frame
// from Poll, so transfers need no thread of our own.
#include <curl/curl.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/net/http.h"

namespace eng {

namespace {

// One request in flight. libcurl keeps raw pointers to this struct and its errorBuffer, so it is
// held by unique_ptr: its address stays put when the transfers vector grows.
struct Transfer {
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  std::string body;
  std::string statusLine;  // the last "HTTP/..." line, so redirects end on the final one
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  Http::Callback done;
};

struct Finished {
  Http::Callback done;
  HttpResponse response;
};

struct HttpState {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
  std::vector<Finished> finished;  // ended, callback not yet delivered
  bool hooked = false;

  ~HttpState() {
    for (auto& t : transfers) Release(*t);
    if (multi) curl_multi_cleanup(multi);
  }
  // Detaches the handle from the multi before cleaning it up, and frees the form last because the
  // easy handle refers to it. The Transfer itself stays in the list; the caller drops it.
  void Release(Transfer& t) {
    if (multi) curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    curl_mime_free(t.mime);
  }
};

HttpState& State() {
  static HttpState s;
  return s;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // Tested before appending, so body never passes the limit. Returning 0 makes libcurl report only
  // a write error; tooLarge keeps the real reason for Outcome.
  if (t->body.size() + n > Http::kMaxResponseBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, n);
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  std::string line(data, n);
  // Each answer in a redirect chain brings its own status line and replaces the one before.
  // "HTTP/1.1 404 Not Found" is kept without its line ending, ready to serve as error text.
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
      line.pop_back();
    }
    t->statusLine = std::move(line);
  }
  return n;
}

// Needs the easy handle alive, so it runs before Release. It empties t.body.
HttpResponse Outcome(Transfer& t, CURLcode code) {
  HttpResponse r;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
  r.body = std::move(t.body);
  // Comes before the code test, since an oversized answer also has a failing code with a less
  // useful text.
  if (t.tooLarge) {
    r.error = "answer larger than " + std::to_string(Http::kMaxResponseBytes) + " bytes";
  } else if (code != CURLE_OK) {
    r.error = curl_easy_strerror(code);
    if (t.errorBuffer[0]) r.error += std::string(": ") + t.errorBuffer;
  } else if (r.status >= 400) {
    r.error = t.statusLine.empty() ? "HTTP " + std::to_string(r.status) : t.statusLine;
  }
  return r;
}

// Queues the failure instead of calling back, so even a request that never started is answered
// from Poll.
void Fail(Http::Callback done, std::string error) {
  HttpResponse r;
  r.error = std::move(error);
  State().finished.push_back({std::move(done), std::move(r)});
}

}  // namespace

void Http::PostForm(const std::string& url, const std::vector<HttpFormField>& fields, Callback done,
                    float timeoutSeconds) {
  HttpState& s = State();
  // The first request sets up libcurl and the frame hook. The hook must be added only once, as the
  // engine keeps hooks across Reset.
  if (!s.hooked) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    s.multi = curl_multi_init();
    Engine::AddFrameHook(&Http::Poll);
    s.hooked = true;
  }
  auto t = std::make_unique<Transfer>();
  t->done = std::move(done);
  t->easy = curl_easy_init();
  // When the multi could not be created it stays null, and later requests end here too.
  if (!s.multi || !t->easy) {
    if (t->easy) curl_easy_cleanup(t->easy);
    Fail(std::move(t->done), "the HTTP client could not be started");
    return;
  }
  t->mime = curl_mime_init(t->easy);
  for (const HttpFormField& f : fields) {
    // libcurl copies names and values, so `fields` need not outlive this call. Values go in with
    // their length and may hold zero bytes.
    curl_mimepart* part = curl_mime_addpart(t->mime);
    curl_mime_name(part, f.name.c_str());
    curl_mime_data(part, f.value.data(), f.value.size());
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
  // Limits both the first address and redirect targets to web protocols.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Apps Script answers a POST with a redirect to the result, fetched with GET.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  // Covers the whole transfer, redirects included: 30 seconds become 30000 ms.
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0f));
  // Keeps libcurl from using process signals for its timeouts.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Requests are rare (a clear, a login); an idle kept-alive connection only goes stale.
  curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  // Lets Poll get from a finished easy handle back to its Transfer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (curl_multi_add_handle(s.multi, e) != CURLM_OK) {
    Callback cb = std::move(t->done);
    s.Release(*t);
    Fail(std::move(cb), "the HTTP request could not be queued");
    return;
  }
  // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to libcurl above
  // stay valid.
  s.transfers.push_back(std::move(t));
}

void Http::Poll() {
  HttpState& s = State();
  if (!s.transfers.empty()) {
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      // The result is read before Release, because removing the handle invalidates msg. Erasing
      // comes last, as it frees *t.
      HttpResponse r = Outcome(*t, msg->data.result);
      s.finished.push_back({std::move(t->done), std::move(r)});
      s.Release(*t);
      std::erase_if(s.transfers, [t](const auto& p) { return p.get() == t; });
    }
  }
  // Delivered after the walk: a callback may start the next request.
  std::vector<Finished> ready = std::move(s.finished);
  // A moved-from vector has no guaranteed content; clearing it makes sure nothing is delivered
  // twice.
  s.finished.clear();
  for (Finished& f : ready) {
    if (f.done) f.done(f.response);
  }
}

size_t Http::Pending() {
  const HttpState& s = State();
  // Responses being delivered have already left `finished`, so a callback that asks does not find
  // its own request counted.
  return s.transfers.size() + s.finished.size();
}

}  // namespace eng
