/*
 * Prepares a repeatable run and steps it without a window or real-time pacing. Begin resets the
 * engine before it applies the options, and RunUntil then advances it frame by frame.
 */
#include "engine/platform/headless.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/platform/url.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/sqlite_prefs.h"

namespace eng {

bool Headless::Begin(const HeadlessOptions& options, std::string* error) {
  Engine::Reset();
  Time::SetTargetFrameRate(options.targetFrameRate);
  Random::InitState(options.seed);
  Url::SetHeadless(true);
  if (options.prefsFile.empty()) {
    Prefs::Use(std::make_unique<MemoryPrefs>());
    return true;
  }
  // A failure here leaves the reset, frame rate, seed and link mode already applied; only the
  // prefs store stays as it was.
  std::string message;
  auto store = SqlitePrefs::Open(options.prefsFile, &message);
  if (!store) {
    if (error) *error = message;
    return false;
  }
  Prefs::Use(std::move(store));
  return true;
}

// The test comes after the step, so at least one frame runs before success; maxFrames of 0 gives
// -1 at once.
int Headless::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int frame = 1; frame <= maxFrames; ++frame) {
    Engine::StepFixed();
    if (done()) return frame;
  }
  return -1;
}

}  // namespace eng
