// Stand-in for an engine audio source until engine/audio exists: records
// play, stop and volume so scene audio can be checked headless.
#pragma once

#include "engine/core/component.h"

class audioSourceSeam : public eng::Component {
 public:
  bool isPlaying = false;
  int playCount = 0;
  int stopCount = 0;
  float volume = 1;
  float pitch = 1;

  void Play() {
    isPlaying = true;
    ++playCount;
  }
  void Stop() {
    isPlaying = false;
    ++stopCount;
  }
  // The global listener volume (mute).
  static inline float listenerVolume = 1;
};
