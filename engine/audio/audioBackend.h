// What a sound output implements (OpenAL, or the null output when there is no
// device). Backends only mirror what the sources decide, so play state is the
// same with or without sound.
#pragma once

#include <cstdint>

#include "engine/audio/audioClip.h"

namespace eng {

class AudioBackend {
 public:
  using Voice = uint32_t;
  virtual ~AudioBackend() = default;
  // False for an output that hears nothing: its clips are never made.
  virtual bool audible() const = 0;
  virtual Voice CreateVoice() = 0;
  virtual void DestroyVoice(Voice v) = 0;
  // False when the clip's samples are not made yet; the source asks again
  // the next frame, at the offset it has reached by then.
  virtual bool Start(Voice v, const AudioClip& clip, float offset, bool loop) = 0;
  virtual void Stop(Voice v) = 0;
  virtual void SetGainPitch(Voice v, float gain, float pitch) = 0;
  virtual void SetListenerGain(float gain) = 0;
};

}  // namespace eng
