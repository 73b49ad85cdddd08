#include "engine/platform/fixedStep.h"

#include <algorithm>

namespace eng {

namespace {
// Display frames come a little early or late; within this share of a step
// they count as on time.
constexpr double kJitter = 0.05;
}  // namespace

int FixedStepClock::Advance(double elapsed, double step) {
  if (step <= 0) return 0;
  accumulated_ += std::max(elapsed, 0.0);
  int steps = 0;
  while (accumulated_ >= step * (1 - kJitter)) {
    accumulated_ -= step;
    if (++steps == kMaxCatchUp) {
      accumulated_ = 0;  // the rest of a stall is dropped
      break;
    }
  }
  return steps;
}

}  // namespace eng
