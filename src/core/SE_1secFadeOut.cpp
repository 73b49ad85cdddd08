/*
 * Scales a sound's volume every frame from the volume captured at start, so the factor does not
 * compound from frame to frame.
 */
#include "core/SE_1secFadeOut.h"

#include "engine/anim/animatedValues.h"
#include "engine/audio/audioSource.h"
#include "engine/core/object.h"

void SE_1secFadeOut::Start() {
  SE = GetComponent<eng::AudioSource>();
  if (SE) maxVolume = SE->volume;
}

void SE_1secFadeOut::Update() {
  if (auto* values = GetComponent<eng::AnimatedValues>()) {
    volumeValue = values->Get("volumeValue", volumeValue);
  }
  if (SE) SE->volume = maxVolume * volumeValue;
}
