// Plays a clip on an object: play (restarting), stop, volume, pitch, time and
// looping. The source keeps its own clock in frame time (times the pitch), so
// headless runs and runs with sound agree on when a sound ends; a clip not
// made yet when played is heard from where the clock stands once it is.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audioBackend.h"
#include "engine/audio/audioListener.h"
#include "engine/core/component.h"

namespace eng {

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::shared_ptr<const AudioClip> c) : clip(std::move(c)) {}
  AudioSource(const AudioSource& o)
      : Component(o),
        clip(o.clip),
        volume(o.volume),
        pitch(o.pitch),
        loop(o.loop),
        playOnAwake(o.playOnAwake),
        bus(o.bus) {}
  ~AudioSource() override;

  // Clips up to this long are made ahead of their first play.
  static constexpr float kMadeAheadSeconds = 8;

  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = false;
  AudioBus bus = AudioBus::effects;  // its group's volume scales its own

  // The clip registered under `name` ("sound/SE/click"); false when unknown.
  bool SetClip(const std::string& name);
  void Play();
  void Stop();
  // While hushed no source starts (a search run on the live game plays
  // nothing out loud); a source playing already goes on.
  static void SetHushed(bool hushed) { hushed_ = hushed; }
  static bool hushed() { return hushed_; }
  bool isPlaying() const { return playing_; }
  // How many times the clip was started (restarts included).
  int playCount() const { return playCount_; }
  float time() const { return time_; }
  void SetTime(float seconds);

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Sync();
  void StartVoice();
  AudioBackend::Voice voice_ = 0;
  AudioBackend* owner_ = nullptr;  // the backend that made voice_
  static inline bool hushed_ = false;
  bool playing_ = false;
  bool started_ = false;  // the backend has the current play in hand
  int playCount_ = 0;
  float time_ = 0;
};

}  // namespace eng
