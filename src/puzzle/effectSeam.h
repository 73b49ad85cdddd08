// Stand-in for a particle system or an audio source until the engine has
// them: records that it was played, so effects can be checked headless.
#pragma once

#include "engine/core/component.h"

class effectSeam : public eng::Component {
 public:
  enum Kind { particle = 0, audio = 1 };
  explicit effectSeam(Kind k = particle) : kind(k) {}

  Kind kind;
  bool isPlaying = false;
  int playCount = 0;

  void Play() {
    isPlaying = true;
    ++playCount;
  }
  void Stop() { isPlaying = false; }
};
