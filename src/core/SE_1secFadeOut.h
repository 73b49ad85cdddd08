// On a sound object: its volume follows the animated "volumeValue" times the
// volume it had at start (a one-second fade-out drawn as an animation).
#pragma once

#include "engine/core/component.h"

namespace eng {
class AudioSource;
}

class SE_1secFadeOut : public eng::Component {
 public:
  float volumeValue =
      1;  // read each frame from the object's animated "volumeValue" when it has one
  float maxVolume = 1;
  eng::AudioSource* SE = nullptr;

  void Start() override;
  void Update() override;
};
