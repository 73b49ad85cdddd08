/*
 * Runs a source's own clock and has the current output follow it. Sync gives the source a voice on
 * whichever output is in use, and Update restarts a playing clip there at the time reached.
 * Stopping and ending depend on the clock, not on the output.
 */
#include "engine/audio/audioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audioLibrary.h"
#include "engine/core/time.h"

namespace eng {

AudioSource::~AudioSource() {
  // A voice number means something only to the output that made it, so after a change of output it
  // is left alone.
  if (owner_ && owner_ == Audio::backend()) owner_->DestroyVoice(voice_);
}

bool AudioSource::SetClip(const std::string& name) {
  clip = AudioLibrary::Get(name);
  return clip != nullptr;
}

void AudioSource::Sync() {
  AudioBackend* b = Audio::backend();
  if (owner_ != b) {
    owner_ = b;
    voice_ = b->CreateVoice();
    started_ = false;
    // Short clips are made ahead, so they sound at once when first played;
    // long ones (music) only when played, a little late then.
    if (clip && b->audible() && clip->length() <= kMadeAheadSeconds) clip->Prepare();
  }
  b->SetGainPitch(voice_, std::clamp(volume, 0.0f, 1.0f) * AudioListener::busVolume(bus), pitch);
}

void AudioSource::StartVoice() {
  started_ = owner_->Start(voice_, *clip, time_, loop);
}

void AudioSource::Play() {
  if (!clip || hushed_) return;
  time_ = 0;
  playing_ = true;
  ++playCount_;
  Sync();
  StartVoice();
}

void AudioSource::Stop() {
  if (playing_ && owner_ == Audio::backend()) owner_->Stop(voice_);
  playing_ = false;
  time_ = 0;
}

void AudioSource::SetTime(float seconds) {
  const float len = clip ? clip->length() : 0;
  time_ = std::clamp(seconds, 0.0f, len);
  if (playing_ && owner_ == Audio::backend()) StartVoice();
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  Sync();
  if (!playing_ || !clip) return;
  // Tried each frame until the output accepts, which covers a clip still being made and a change
  // of output.
  if (!started_) StartVoice();
  time_ += Time::unscaledDeltaTime() * std::max(pitch, 0.0f);
  const float len = clip->length();
  if (time_ < len) return;
  if (loop && len > 0) {
    // Keeps the overshoot so the loop stays in step: 4.5 s into a 4 s clip becomes 0.5 s.
    time_ = std::fmod(time_, len);
  } else {
    Stop();
  }
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace eng
