// The game's uniform random source. Our own generator (xoshiro256** seeded
// through splitmix64) instead of the standard distributions, whose results
// differ between library versions: a seed gives the same sequence on every
// machine and in the browser build. Until InitState is called the state comes
// from seed 0, so unseeded runs repeat as well.
#pragma once

#include <cstdint>
#include <string>

namespace eng {

class Random {
 public:
  static void InitState(uint64_t seed);
  // Uniform in [0, 1], both ends included.
  static float value();
  // Uniform between min and max, both included (either order).
  static float Range(float min, float max);
  // Uniform in [min, maxExclusive); min when maxExclusive <= min.
  static int Range(int min, int maxExclusive);

  // A random version-4 GUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower
  // case. Drawn from std::random_device, not from the seeded state: ids must
  // differ between installs, and drawing one must not shift the game's sequence.
  static std::string NewGuid();

 private:
  static uint64_t Next();
};

}  // namespace eng
