// A sound of a movie, started and stopped at set times of the movie's clock,
// each with or without a linear fade.
#pragma once

#include "engine/core/component.h"

namespace eng {
class AudioSource;
}

class movieSound : public eng::Component {
 public:
  enum class FadeType { constant = 0, fade = 1, _none = 2 };

  eng::AudioSource* sound = nullptr;  // taken from its own object when it starts
  float startTime = 0;
  float stopTime = -1;  // -1: never stop
  FadeType startFadeType = FadeType::constant;
  FadeType stopFadeType = FadeType::constant;
  float startFadeTime = 0;
  float stopFadeTime = 0;
  float startPointTime = 0;  // seconds into the clip where playing begins
  float actionTime = 0;      // the sound's own clock

  void Start() override;

 private:
  void Begin();
  eng::Routine CT_Sound();
  eng::Routine CT_WaitUntil(float time);
};
