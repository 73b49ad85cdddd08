/*
 * Allow refills a key's bucket for the time since its last call, then takes a token if a whole one
 * is there.
 */
#include "server/rateLimiter.h"

#include <algorithm>

namespace rankd {

namespace {
constexpr size_t kPruneAbove = 10000;
}

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (buckets_.size() > kPruneAbove) Prune(now);
  auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
  Bucket& b = it->second;
  if (!fresh) {
    double elapsed = std::chrono::duration<double>(now - b.last).count();
    // At 0.5 per second with a burst of 20, 3 tokens become 8 after 10 seconds.
    b.tokens = std::min(burst_, b.tokens + std::max(0.0, elapsed) * perSecond_);
    b.last = now;
  }
  if (b.tokens < 1.0) return false;
  b.tokens -= 1.0;
  return true;
}

size_t RateLimiter::Tracked() const {
  std::lock_guard lock(mutex_);
  return buckets_.size();
}

void RateLimiter::Prune(Clock::time_point now) {
  std::erase_if(buckets_, [&](const auto& entry) {
    double elapsed = std::chrono::duration<double>(now - entry.second.last).count();
    // A refilled bucket equals a new one, so forgetting it changes no answer.
    return entry.second.tokens + elapsed * perSecond_ >= burst_;
  });
}

}  // namespace rankd
