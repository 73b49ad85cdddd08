// The game's uniform random source. Our own generator (xoshiro256** seeded
// through splitmix64) instead of the standard distributions, whose results
// differ between library versions: a seed gives the same sequence on every
// machine and in the browser build. Until InitState is called the state comes
// from seed 0, so unseeded runs repeat as well.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace eng {

// One generator with its own state: a rule that draws from its own stream
// does not depend on how often the looks drew from the shared one, and its
// state can be saved and put back as a plain value.
class RandomStream {
 public:
  using State = std::array<uint64_t, 4>;

  explicit RandomStream(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  const State& state() const { return state_; }
  // False (and nothing changed) for the all-zero state, which the generator cannot leave.
  bool SetState(const State& state);

  uint64_t Next();
  // Uniform in [0, 1], both ends included.
  float value();
  // Uniform between min and max, both included (either order).
  float Range(float min, float max);
  // Uniform in [min, maxExclusive); min when maxExclusive <= min.
  int Range(int min, int maxExclusive);

 private:
  State state_{};
};

class Random {
 public:
  static void InitState(uint64_t seed);
  // Uniform in [0, 1], both ends included.
  static float value();
  // Uniform between min and max, both included (either order).
  static float Range(float min, float max);
  // Uniform in [min, maxExclusive); min when maxExclusive <= min.
  static int Range(int min, int maxExclusive);
  // A raw draw of the shared stream, for seeding a stream of one's own.
  static uint64_t Next();

  // A random version-4 GUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower
  // case. Drawn from std::random_device, not from the seeded state: ids must
  // differ between installs, and drawing one must not shift the game's sequence.
  static std::string NewGuid();
};

}  // namespace eng
