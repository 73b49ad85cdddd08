// Loopback web apps for the client tests: a scripted fake that answers by path
// and records what it was sent, and the real kolu-rankd on a temporary database.
// Both serve on threads of the test; the game side stays on the main thread.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/scene.h"
#include "server/rankServer.h"

namespace testing_online {

// Steps frames until `done` holds (true) or five seconds pass (false).
inline bool RunUntil(const std::function<bool()>& done) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < end) {
    eng::Engine::StepFixed();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Serves `server` on a free loopback port until destroyed.
class Serving {
 public:
  template <class Bind, class Run, class Stop>
  Serving(Bind bind, Run run, Stop stop) : stop_(stop) {
    port_ = bind();
    thread_ = std::thread(run);
    // Stop before the loop has started would be lost: wait for a first answer.
    httplib::Client probe("127.0.0.1", port_);
    while (!probe.Get("/")) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Serving() {
    stop_();
    thread_.join();
  }
  int port() const { return port_; }
  std::string url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  std::function<void()> stop_;
  std::thread thread_;
  int port_ = -1;
};

struct Recorded {
  std::string path;
  std::vector<std::string> order;  // form field names as they came
  std::map<std::string, std::string> fields;
};

// Answers POSTs by path from a table; unknown paths get 404.
class FakeWebApp {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    int delayMs = 0;
  };

  explicit FakeWebApp(std::map<std::string, Reply> replies) : replies_(std::move(replies)) {
    http_.set_keep_alive_max_count(1);
    http_.Post(".*", [this](const httplib::Request& req, httplib::Response& res,
                            const httplib::ContentReader& reader) {
      Recorded r{req.path, {}, {}};
      std::string current;
      reader(
          [&](const httplib::MultipartFormData& part) {
            r.order.push_back(part.name);
            current = part.name;
            return true;
          },
          [&](const char* data, size_t n) {
            r.fields[current].append(data, n);
            return true;
          });
      Reply reply{404, "", 0};
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(r);
        if (auto it = replies_.find(req.path); it != replies_.end()) reply = it->second;
      }
      if (reply.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
      res.status = reply.status;
      res.set_content(reply.body, "application/json");
    });
    serving_ =
        std::make_unique<Serving>([this] { return http_.bind_to_any_port("127.0.0.1"); },
                                  [this] { http_.listen_after_bind(); }, [this] { http_.stop(); });
  }

  std::string url(const std::string& path) const { return serving_->url(path); }
  std::vector<Recorded> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  httplib::Server http_;
  std::map<std::string, Reply> replies_;
  mutable std::mutex mutex_;
  std::vector<Recorded> requests_;
  std::unique_ptr<Serving> serving_;
};

// The real web app on a fresh database file.
class Rankd {
 public:
  explicit Rankd(rankd::Limits limits = {})
      : path_(std::filesystem::path(::testing::TempDir()) /
              ("rankd_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++) + ".db")),
        store_(path_.string()),
        service_(store_, limits),
        server_(service_) {
    serving_ = std::make_unique<Serving>([this] { return server_.Bind("127.0.0.1", 0); },
                                         [this] { server_.Run(); }, [this] { server_.Stop(); });
  }
  ~Rankd() {
    serving_.reset();
    std::filesystem::remove(path_);
  }
  std::string url() const { return serving_->url("/"); }
  int port() const { return serving_->port(); }

 private:
  static inline std::atomic<int> counter_{0};
  std::filesystem::path path_;
  rankd::RankStore store_;
  rankd::RankService service_;
  rankd::RankServer server_;
  std::unique_ptr<Serving> serving_;
};

}  // namespace testing_online
