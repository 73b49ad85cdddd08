/*
 * Owns the one sound output in use and hands it to callers. Init opens a device and installs it
 * through Use, which passes on the listener volume set before the output existed. With nothing
 * installed, backend() answers the null output, so callers get a usable pointer before Init and
 * after Shutdown.
 */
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
  std::unique_ptr<AudioBackend> device = OpenAlBackend::Open(&error);
  if (!device) {
    Log::Info("audio: " + error + "; sound is off");
    return false;
  }
  Use(std::move(device));
  return true;
}

void Audio::Use(std::unique_ptr<AudioBackend> backend) {
  Backend() = std::move(backend);
  if (Backend()) Backend()->SetListenerGain(AudioListener::volume());
}

void Audio::Shutdown() {
  Use(nullptr);
}

AudioBackend* Audio::backend() {
  if (AudioBackend* b = Backend().get()) return b;
  return &null();
}

NullAudioBackend& Audio::null() {
  // Never destroyed: sources of a scene torn down at exit still reach it.
  static NullAudioBackend* n = new NullAudioBackend();
  return *n;
}

}  // namespace eng
