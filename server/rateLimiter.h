// Token buckets by key (an address, a player id): `burst` requests at once,
// refilled at `perSecond`. Safe to call from several threads.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace rankd {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  RateLimiter(double burst, double perSecond) : burst_(burst), perSecond_(perSecond) {}

  // Takes one token for `key`; false when its bucket is empty.
  bool Allow(const std::string& key, Clock::time_point now = Clock::now());
  size_t Tracked() const;

 private:
  struct Bucket {
    double tokens;
    Clock::time_point last;
  };
  // Forgets buckets that have refilled, so distinct keys cannot grow the map without end.
  void Prune(Clock::time_point now);

  double burst_;
  double perSecond_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace rankd
