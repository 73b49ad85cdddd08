#include "story/movieCast.h"

#include "engine/core/time.h"

void movieCast::Start() {
  StartRoutine(CT_Events());
}

void movieCast::AnimationEvent_Slow(float scale) {
  eng::Time::SetTimeScale(scale);
}

void movieCast::AnimationEvent_SlowReset() {
  eng::Time::SetTimeScale(1);
}

eng::Routine movieCast::CT_Events() {
  float clock = 0;
  for (const auto& [at, scale] : slowEvents) {
    // Real time: the slow motion must not stretch the wait for its own end.
    co_await eng::WaitUnscaled(at - clock);
    clock = at;
    if (scale == 1) {
      AnimationEvent_SlowReset();
    } else {
      AnimationEvent_Slow(scale);
    }
  }
}
