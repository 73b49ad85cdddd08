/*
 * Answers the system's local time, unless a fixed value is set; that value stands still until it
 * is replaced or cleared.
 */
#include "engine/platform/clock.h"

#include <ctime>
#include <optional>

namespace eng {

namespace {
std::optional<LocalDateTime> fixed;
}  // namespace

LocalDateTime Clock::Now() {
  if (fixed) return *fixed;
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void Clock::SetFixed(const LocalDateTime& value) {
  fixed = value;
}

void Clock::ClearFixed() {
  fixed.reset();
}

}  // namespace eng
