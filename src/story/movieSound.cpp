/*
 * Runs one sound along a clock that it advances itself, frame by frame. Start detaches the object
 * and launches CT_Sound, which waits for the start time, begins with or without a fade, then waits
 * for the stop time and ends the same way.
 */
#include "story/movieSound.h"

#include <algorithm>

#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

void movieSound::Start() {
  if (!sound) sound = GetComponent<eng::AudioSource>();
  // Off its cut, so hiding the cut does not silence it.
  object()->SetParent(nullptr);
  StartRoutine(CT_Sound());
}

// Returns without waiting a frame if the clock has already reached the time, for example when the
// fade in ran past stopTime.
eng::Routine movieSound::CT_WaitUntil(float time) {
  while (actionTime < time) {
    co_await eng::NextFrame();
    actionTime += eng::Time::deltaTime();
  }
}

void movieSound::Begin() {
  sound->Play();
  // Playing restarts the clip, so the start point is set after it.
  if (startPointTime > 0) sound->SetTime(startPointTime);
}

eng::Routine movieSound::CT_Sound() {
  if (!sound) co_return;
  co_await CT_WaitUntil(startTime);
  // Read before the fade sets the volume to 0, since it is the level the fade climbs back to.
  const float full = sound->volume;
  if (startFadeTime <= 0 || startFadeType == FadeType::constant) {
    Begin();
  } else if (startFadeType == FadeType::fade) {
    sound->volume = 0;
    Begin();
    for (float t = 0; t < startFadeTime;) {
      co_await eng::NextFrame();
      t += eng::Time::deltaTime();
      // The fade counts on the shared clock too: with a start at 2, a fade of 3 and a stop at 10,
      // about 5 seconds remain to wait afterwards.
      actionTime += eng::Time::deltaTime();
      sound->volume = full * std::min(t / startFadeTime, 1.0f);
    }
  }
  if (stopTime == -1 || stopFadeType == FadeType::_none) co_return;
  co_await CT_WaitUntil(stopTime);
  if (stopFadeTime <= 0 || stopFadeType == FadeType::constant) {
    sound->Stop();
    co_return;
  }
  const float from = sound->volume;
  for (float t = 0; t < stopFadeTime;) {
    co_await eng::NextFrame();
    t += eng::Time::deltaTime();
    sound->volume = from * (1 - std::min(t / stopFadeTime, 1.0f));
  }
}
