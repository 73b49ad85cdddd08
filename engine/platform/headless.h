// Set-up and stepping of headless runs (tests, kolu-stage): a fresh engine, a
// seeded random source, links recorded instead of opened, a chosen prefs store,
// and fixed-time frames.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace eng {

struct HeadlessOptions {
  uint64_t seed = 0;
  int targetFrameRate = 60;
  std::string prefsFile;  // empty: a memory store
};

class Headless {
 public:
  // False (with the reason) when the prefs file cannot be used.
  static bool Begin(const HeadlessOptions& options, std::string* error = nullptr);
  // Steps fixed frames until `done` answers true after a frame, at most
  // `maxFrames`; answers the frames run, or -1 when `done` never held.
  static int RunUntil(const std::function<bool()>& done, int maxFrames);
};

}  // namespace eng
