// Frames per second of the headless puzzle simulation on the largest fixture
// stage (the one with the most placement points), with the characters idle
// and while a character runs back and forth.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "puzzle/puzzleManager.h"
#include "stage/stageFile.h"
#include "stage/stageLayout.h"

namespace {

std::string LargestFixture() {
  std::string best;
  size_t bestPoints = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KOLU_FIXTURES_DIR)) {
    if (entry.path().extension() != ".stage") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    stageLayout layout;
    std::vector<stageFile::Error> errors;
    if (!stageFile::Parse(entry.path().string(), text.str(), layout, errors)) continue;
    if (layout.PointCount() > bestPoints) {
      bestPoints = layout.PointCount();
      best = entry.path().string();
    }
  }
  return best;
}

void RunFrames(benchmark::State& state, bool moving) {
  static const std::string fixture = LargestFixture();
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.layoutFile = fixture;
  std::string error;
  if (fixture.empty() || !player.Open(options, &error) || !player.WaitForPlay()) {
    state.SkipWithError(("cannot open the largest fixture: " + error).c_str());
    return;
  }
  const char* directions[] = {"forward", "back"};
  int turn = 0;
  for (auto _ : state) {
    if (moving && !player.charaManager()->IsCharaRunning()) {
      player.charaManager()->PushButton_Move(directions[turn++ % 2]);
    }
    player.RunFrames(1);
  }
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(std::filesystem::path(fixture).filename().string());
}

void BM_PuzzleFramesIdle(benchmark::State& state) {
  RunFrames(state, false);
}
void BM_PuzzleFramesMoving(benchmark::State& state) {
  RunFrames(state, true);
}
BENCHMARK(BM_PuzzleFramesIdle);
BENCHMARK(BM_PuzzleFramesMoving);

}  // namespace

BENCHMARK_MAIN();
