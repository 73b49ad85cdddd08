// The moments of play that have a sound of their own ask the sound output
// for it: the gimmicks, the gust of the over-wind event, a miss and a retry.
// Headless the output is the null one, which counts what it is asked to start.
#include <ostream>
#include <string>

#include "b_gimmickStage.h"
#include "engine/audio/audio.h"
#include "puzzle/puzzleManager.h"

namespace {

enum class Then { nothing, worldEvent, resetButton };

struct SoundCase {
  const char* fixture;
  const char* code;  // played as a player would
  Then then;
  const char* clip;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
  *os << c.fixture << " " << c.clip;
}

class Sounds : public b_gimmickStage, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(Sounds, PlayAtTheirMoment) {
  const SoundCase& c = GetParam();
  eng::Audio::null().ClearStarts();
  Open(c.fixture);
  const std::string clip = std::string("sound/SE/") + c.clip;
  EXPECT_EQ(0, eng::Audio::null().starts(clip)) << "sounded before its moment";
  if (*c.code) Play(c.code);
  if (c.then == Then::worldEvent) pm()->PlayPuzzleEventAction();
  if (c.then == Then::resetButton) pm()->PushResetButton();
  EXPECT_GE(FramesUntil([&] { return eng::Audio::null().starts(clip) > 0; }, 300), 0)
      << clip << " was never asked for";
}

INSTANTIATE_TEST_SUITE_P(
    Moments, Sounds,
    ::testing::Values(SoundCase{"gimmick_elevator", "sgye", Then::nothing, "elevator"},
                      SoundCase{"gimmick_jumpSplash", "mr", Then::nothing, "splash"},
                      SoundCase{"gimmick_ice_slide", "mr", Then::nothing, "iceSlip"},
                      SoundCase{"gimmick_key", "mr", Then::nothing, "keyGet"},
                      SoundCase{"gimmick_key", "mr,mr,kgbl", Then::nothing, "unlock"},
                      SoundCase{"event_overWind", "", Then::worldEvent, "wind"},
                      SoundCase{"event_fireFloor", "", Then::worldEvent, "puzzleMiss"},
                      SoundCase{"gimmick_key", "mr", Then::resetButton, "puzzleReset"}),
    [](const auto& info) { return std::string(info.param.clip); });

}  // namespace
