// Renders note data into clips: oscillators with ADSR envelopes, vibrato and
// slides per instrument, a mixer with soft clipping, and echo and low-pass
// effects per clip. Deterministic: the noise has a fixed seed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audioClip.h"
#include "engine/audio/synth/noteScore.h"

namespace eng {

class Synthesizer {
 public:
  static constexpr int kSampleRate = 22050;
  // How many samples the clip renders to, known without rendering it.
  static size_t Length(const NoteScore& score, const SynthClip& clip);
  static std::vector<int16_t> Render(const NoteScore& score, const SynthClip& clip);
  // Clip `index` of the score, rendered when first needed.
  static std::shared_ptr<AudioClip> Clip(std::shared_ptr<const NoteScore> score, size_t index);
};

}  // namespace eng
