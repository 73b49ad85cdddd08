/*
 * Advances a scaled and an unscaled clock together, once per BeginFrame.
 */
#include "engine/core/time.h"

namespace eng {

void Time::BeginFrame(float unscaledDelta) {
  unscaledDeltaTime_ = unscaledDelta;
  // At scale 0 time_ stands still while unscaledTime_ runs on.
  deltaTime_ = unscaledDelta * timeScale_;
  unscaledTime_ += unscaledDelta;
  time_ += deltaTime_;
  ++frameCount_;
}

void Time::Reset() {
  time_ = unscaledTime_ = 0;
  deltaTime_ = unscaledDeltaTime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
  targetFrameRate_ = 60;
  vSyncCount_ = 1;
}

}  // namespace eng
