// Local date and time of the device, with a fixed value for tests and
// reproducible headless runs.
#pragma once

namespace eng {

struct LocalDateTime {
  int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0;
  bool operator==(const LocalDateTime&) const = default;
};

class Clock {
 public:
  // The fixed value when one is set, else the system's local time.
  static LocalDateTime Now();
  static void SetFixed(const LocalDateTime& value);
  static void ClearFixed();
};

}  // namespace eng
