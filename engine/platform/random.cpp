/*
 * Produces seeded random numbers: Seed expands one number into four state words, Next advances
 * them, and the float and integer draws are all shaped from Next. The static Random calls share a
 * single stream, so each draw shifts what later callers get. NewGuid stands apart and leaves that
 * stream alone.
 */
#include "engine/platform/random.h"

#include <algorithm>
#include <array>
#include <random>

namespace eng {

namespace {

// Advances x in place, which is why repeated calls in Seed give different words.
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// k must be 1 to 63, since a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

// Built on first use, so it is ready even for code that runs during static initialisation.
RandomStream& Shared() {
  static RandomStream stream(0);
  return stream;
}

}  // namespace

void RandomStream::Seed(uint64_t seed) {
  // splitmix64 never yields four zero words, the one state xoshiro must avoid.
  for (auto& word : state_) word = SplitMix64(seed);
}

bool RandomStream::SetState(const State& state) {
  if (state[0] == 0 && state[1] == 0 && state[2] == 0 && state[3] == 0) return false;
  state_ = state;
  return true;
}

uint64_t RandomStream::Next() {
  // Taken from the state before the update below, whose statements depend on their order.
  const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

float RandomStream::value() {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 exactly.
  const auto bits = static_cast<float>(Next() >> 40);
  return bits / 16777215.0f;
}

float RandomStream::Range(float min, float max) {
  const float r = min + (max - min) * value();
  // Rounding can step one ulp past an end; the range is inclusive, never beyond.
  return std::clamp(r, std::min(min, max), std::max(min, max));
}

int RandomStream::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, because the distance between two ints can overflow an int.
  const uint64_t span =
      static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - static_cast<int64_t>(min));
  // Reject the top remainder so every value is equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // For span 10, UINT64_MAX % 10 is 5, so limit is UINT64_MAX - 5, a multiple of 10; the few draws
  // from there up are thrown away, as they would favour the low remainders.
  uint64_t r;
  do {
    r = Next();
  } while (r >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

void Random::InitState(uint64_t seed) {
  Shared().Seed(seed);
}

uint64_t Random::Next() {
  return Shared().Next();
}

float Random::value() {
  return Shared().value();
}

float Random::Range(float min, float max) {
  return Shared().Range(min, max);
}

int Random::Range(int min, int maxExclusive) {
  return Shared().Range(min, maxExclusive);
}

std::string Random::NewGuid() {
  std::random_device device;
  std::array<uint8_t, 16> bytes;
  for (size_t i = 0; i < bytes.size(); i += 4) {
    const uint32_t word = device();
    // Shifts take the low byte first on any machine, whatever its byte order.
    for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
  }
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The dashes fall after 8, 12, 16 and 20 digits; 32 digits and 4 dashes make the 36 reserved.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0f];
  }
  return text;
}

}  // namespace eng
