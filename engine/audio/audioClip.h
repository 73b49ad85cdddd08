// A sound: mono 16-bit samples. Its length is known from the start, while
// the samples of a synthesised clip are made only when first needed (or
// ahead of need on the audio worker thread), so nothing unheard is rendered.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  using Maker = std::function<std::vector<int16_t>()>;

  AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples, bool loop = false);
  // `frames` samples, made by `make` when first needed.
  AudioClip(std::string name, int sampleRate, size_t frames, bool loop, Maker make);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  const uint64_t id;  // backends key their buffers by it
  const std::string name;
  const int sampleRate;
  const bool loop;  // made to join end to start: sources play it looping

  size_t frames() const { return frames_; }
  float length() const {
    return sampleRate > 0 ? static_cast<float>(frames_) / static_cast<float>(sampleRate) : 0.0f;
  }
  bool ready() const;
  // The samples, made here and now (which takes a while) unless the worker
  // has begun them, then waited for.
  const std::vector<int16_t>& samples() const;
  // Ahead of need: the worker makes the samples, in the order asked. Where
  // there are no threads (the browser) this does nothing.
  void Prepare() const;
  // Wanted now, never waited for: true when the samples are there (made here
  // where there are no threads); else the worker makes them before anything
  // else it has waiting, and a later call answers true.
  bool Need() const;

  struct Making;  // how the samples come to be, shared with the worker

 private:
  std::shared_ptr<Making> making_;
  size_t frames_;
};

}  // namespace eng
