/*
 * Puts the ranking service behind HTTP. The constructor sets up one handler for posts to /, which
 * reads the form, lets the service answer, logs a line and copies status and body to the response;
 * two more handlers shape failures as the same JSON. Call Bind first, then Run, which blocks until
 * Stop is called from another thread.
 */
#include "server/rankServer.h"

#include <httplib.h>

#include <cstdio>
#include <mutex>

namespace rankd {

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

// One line per request: method, sheet and outcome; never ids, names or addresses.
void LogLine(const std::string& method, const std::string& sheet, const Answer& a) {
  // httplib handles requests on several threads, and the lock keeps their lines from mixing.
  static std::mutex mutex;
  std::string outcome = a.body.starts_with("\"Error") ? a.body : "ok";
  std::lock_guard lock(mutex);
  std::fprintf(stderr, "kolu-rankd: %s %s -> %d %s\n", method.c_str(), sheet.c_str(), a.status,
               outcome.c_str());
}

std::string Printable(const std::string& s, size_t max) {
  std::string out;
  // Line breaks and other bytes outside printable ASCII become '?', so one request stays on one
  // log line: "ge\nt" is logged as "ge?t".
  for (char c : s.substr(0, max)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return out.empty() ? "-" : out;
}

// The form fields, from a multipart or a url-encoded body; a field given twice is an error.
struct Form {
  std::string method, sheet, data, error;
};

Form ReadForm(const httplib::Request& req) {
  Form f;
  const bool multipart = req.is_multipart_form_data();
  const std::string type = req.get_header_value("Content-Type");
  // Only the start is compared, since a charset may follow the type.
  if (!multipart && !type.starts_with("application/x-www-form-urlencoded")) {
    f.error = "the request must be a form post (multipart/form-data or url-encoded)";
    return f;
  }
  for (auto [name, out] :
       {std::pair{"method", &f.method}, std::pair{"sheet", &f.sheet}, std::pair{"data", &f.data}}) {
    // A missing field is no error here: it stays empty and the service gets it that way.
    size_t n = multipart ? req.files.count(name) : req.params.count(name);
    if (n > 1) {
      f.error = std::string("the form field \"") + name + "\" is given more than once";
      return f;
    }
    if (n == 1) *out = multipart ? req.get_file_value(name).content : req.get_param_value(name);
  }
  return f;
}

}  // namespace

RankServer::RankServer(RankService& service)
    : service_(service), http_(std::make_unique<httplib::Server>()) {
  httplib::Server& s = *http_;
  // httplib refuses longer bodies with 413, which the error handler below puts into words.
  s.set_payload_max_length(service_.limits().maxBodyBytes);
  s.set_read_timeout(10);
  s.set_write_timeout(10);
  // An answer's header and body are written apart: without this the client's
  // delayed acknowledgement holds the body back for tens of milliseconds.
  s.set_tcp_nodelay(true);
  s.set_default_headers({{"Access-Control-Allow-Origin", "*"}});
  s.Post("/", [this](const httplib::Request& req, httplib::Response& res) {
    Form f = ReadForm(req);
    // A form that could not be read never reaches the service.
    Answer a = f.error.empty() ? service_.Handle(f.method, f.sheet, f.data, req.remote_addr)
                               : RankService::Error(f.error);
    LogLine(Printable(f.method, 16), RankStore::IsSheetName(f.sheet) ? f.sheet : "-", a);
    res.status = a.status;
    res.set_content(a.body, kJson);
  });
  s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    // The client learns only that something failed, not the exception's text.
    Answer a = RankService::Error("internal error", 500);
    res.status = a.status;
    res.set_content(a.body, kJson);
  });
  // Refusals of httplib itself (413, 404, 400 ...) get the same JSON error shape.
  s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // httplib also calls this for error statuses set by the handlers above, whose own message must
    // be kept.
    if (!res.body.empty()) return;
    std::string what = res.status == 413 ? "the request is too large"
                       : res.status == 404
                           ? "only form posts to / are answered"
                           : "bad request (HTTP " + std::to_string(res.status) + ")";
    res.set_content(RankService::Error(what, res.status).body, kJson);
  });
}

// Defined here, where httplib::Server is a complete type that unique_ptr can delete.
RankServer::~RankServer() = default;

int RankServer::Bind(const std::string& host, int port) {
  // Port 0 lets the system choose, and the chosen port is returned. A negative result means that
  // binding failed.
  if (port == 0) return http_->bind_to_any_port(host);
  return http_->bind_to_port(host, port) ? port : -1;
}

bool RankServer::Run() {
  return http_->listen_after_bind();
}

void RankServer::Stop() {
  http_->stop();
}

}  // namespace rankd
