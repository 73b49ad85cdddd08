// Frame clock of the engine: scaled and unscaled time, frame count, target rate.
#pragma once

#include <cstdint>

namespace eng {

class Time {
 public:
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  static int64_t frameCount() { return frameCount_; }
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  static int vSyncCount() { return vSyncCount_; }
  static void SetVSyncCount(int n) { vSyncCount_ = n; }
  // The fixed frame time of headless runs: 1/30 s at a target of 30, else 1/60 s.
  static float FixedFrameTime() { return targetFrameRate_ == 30 ? 1.0f / 30.0f : 1.0f / 60.0f; }

  // Called by the engine at the start of each frame.
  static void BeginFrame(float unscaledDelta);
  // Back to the state at program start (tests).
  static void Reset();

 private:
  static inline double time_ = 0, unscaledTime_ = 0;
  static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  static inline int64_t frameCount_ = 0;
  static inline int targetFrameRate_ = 60, vSyncCount_ = 1;
};

}  // namespace eng
