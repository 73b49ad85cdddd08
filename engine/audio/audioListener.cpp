/*
 * Clamps volumes to 0 to 1; the listener's goes to the output at once, a bus volume is only
 * stored.
 */
#include "engine/audio/audioListener.h"

#include <algorithm>

#include "engine/audio/audio.h"

namespace eng {

void AudioListener::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (AudioBackend* b = Audio::backend()) b->SetListenerGain(volume_);
}

void AudioListener::SetBusVolume(AudioBus bus, float v) {
  (bus == AudioBus::music ? music_ : effects_) = std::clamp(v, 0.0f, 1.0f);
}

}  // namespace eng
