// The global listener volume (0 mutes every sound) and the volumes of the
// two groups a source plays in: music and effects.
#pragma once

namespace eng {

enum class AudioBus { effects, music };

class AudioListener {
 public:
  static float volume() { return volume_; }
  static void SetVolume(float v);
  // 0 to 1, applied to every source of the group from its next frame.
  static float busVolume(AudioBus bus) { return bus == AudioBus::music ? music_ : effects_; }
  static void SetBusVolume(AudioBus bus, float v);

 private:
  static inline float volume_ = 1;
  static inline float music_ = 1, effects_ = 1;
};

}  // namespace eng
