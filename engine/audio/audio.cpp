#include "engine/audio/audio.h"

#include <memory>

#include "engine/audio/audioListener.h"
#include "engine/audio/openAlBackend.h"
#include "engine/core/log.h"

namespace eng {

namespace {
std::unique_ptr<AudioBackend>& Backend() {
  static std::unique_ptr<AudioBackend> b;
  return b;
}
}  // namespace

bool Audio::Init() {
  if (Backend()) return true;
  std::string error;
  Backend() = OpenAlBackend::Open(&error);
  if (!Backend()) {
    Log::Info("audio: " + error + "; sound is off");
    return false;
  }
  Backend()->SetListenerGain(AudioListener::volume());
  return true;
}

void Audio::Shutdown() {
  Backend().reset();
}

AudioBackend* Audio::backend() {
  return Backend().get();
}

}  // namespace eng
