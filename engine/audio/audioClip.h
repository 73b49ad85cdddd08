// A sound in memory: mono 16-bit samples.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
  AudioClip() : id(NextId()) {}
  AudioClip(const AudioClip& o)
      : id(NextId()), name(o.name), sampleRate(o.sampleRate), samples(o.samples), loop(o.loop) {}
  AudioClip& operator=(const AudioClip&) = delete;

  const uint64_t id;  // backends key their buffers by it
  std::string name;
  int sampleRate = 22050;
  std::vector<int16_t> samples;
  bool loop = false;  // made to join end to start: sources play it looping

  float length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
  }

 private:
  static uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
  }
};

}  // namespace eng
