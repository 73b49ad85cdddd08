// The fixed step of the real-time loops: display frames of any rate and any
// jitter give the steps their time is worth, and a stall catches up only a
// few steps.
#include "engine/platform/fixedStep.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Pattern {
  const char* name;
  double step;
  std::vector<double> frames;  // seconds between display frames, repeated
  int repeat;
  int steps;  // steps over the whole run
  int most;   // most steps in one display frame
};

TEST(FixedStepClock, DisplayFramesGiveTheStepsTheirTimeIsWorth) {
  const double s60 = 1.0 / 60, s30 = 1.0 / 30;
  const Pattern patterns[] = {
      {"60 Hz display, 60 steps a second", s60, {s60}, 600, 600, 1},
      {"jittery 60 Hz", s60, {0.0162, 0.0171, 0.0167}, 200, 600, 1},
      {"120 Hz display", s60, {1.0 / 120}, 1200, 600, 1},
      {"144 Hz display", s60, {1.0 / 144}, 1440, 600, 1},
      {"eco mode on a 60 Hz display", s30, {s60}, 600, 300, 1},
      {"a slow machine drawing at 20 Hz", s60, {0.05}, 200, 600, 3},
      {"a two-second stall", s60, {2.0}, 1, 4, 4},
      {"a clock that went back", s60, {-1.0, s60}, 1, 1, 1},
  };
  for (const Pattern& p : patterns) {
    eng::FixedStepClock clock;
    int steps = 0, most = 0;
    for (int r = 0; r < p.repeat; ++r) {
      for (double elapsed : p.frames) {
        const int n = clock.Advance(elapsed, p.step);
        steps += n;
        most = std::max(most, n);
      }
    }
    EXPECT_EQ(steps, p.steps) << p.name;
    EXPECT_EQ(most, p.most) << p.name;
  }
}

TEST(FixedStepClock, AfterAStallTheRestIsDroppedNotCaughtUpLater) {
  eng::FixedStepClock clock;
  EXPECT_EQ(clock.Advance(1.0, 1.0 / 60), eng::FixedStepClock::kMaxCatchUp);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(clock.Advance(1.0 / 60, 1.0 / 60), 1) << i;
}

}  // namespace
