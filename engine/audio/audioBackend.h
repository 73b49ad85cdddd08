// What a sound output implements (OpenAL). Without one (no device, headless)
// sources keep their own clock and nothing is heard. Backends only mirror
// what the sources decide, so play state is the same with or without sound.
#pragma once

#include <cstdint>

#include "engine/audio/audioClip.h"

namespace eng {

class AudioBackend {
 public:
  using Voice = uint32_t;
  virtual ~AudioBackend() = default;
  virtual Voice CreateVoice() = 0;
  virtual void DestroyVoice(Voice v) = 0;
  virtual void Start(Voice v, const AudioClip& clip, float offset, bool loop) = 0;
  virtual void Stop(Voice v) = 0;
  virtual void SetGainPitch(Voice v, float gain, float pitch) = 0;
  virtual void SetListenerGain(float gain) = 0;
};

}  // namespace eng
