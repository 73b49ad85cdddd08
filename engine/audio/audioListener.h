// The global listener volume (0 mutes every sound).
#pragma once

namespace eng {

class AudioListener {
 public:
  static float volume() { return volume_; }
  static void SetVolume(float v);

 private:
  static inline float volume_ = 1;
};

}  // namespace eng
