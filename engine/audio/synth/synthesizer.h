// Renders note data into clips: oscillators with ADSR envelopes, vibrato and
// slides per instrument, a mixer with soft clipping, and echo and low-pass
// effects per clip. Deterministic: the noise has a fixed seed.
#pragma once

#include <memory>

#include "engine/audio/audioClip.h"
#include "engine/audio/synth/noteScore.h"

namespace eng {

class Synthesizer {
 public:
  static constexpr int kSampleRate = 22050;
  static std::shared_ptr<AudioClip> Render(const NoteScore& score, const SynthClip& clip);
};

}  // namespace eng
