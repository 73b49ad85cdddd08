#include "engine/audio/audioListener.h"

#include <algorithm>

#include "engine/audio/audio.h"

namespace eng {

void AudioListener::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (AudioBackend* b = Audio::backend()) b->SetListenerGain(volume_);
}

}  // namespace eng
