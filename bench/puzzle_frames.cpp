// Cost of one headless puzzle frame. Per stage: the frames of the stage's
// solution played by the game's auto play, each frame timed on its own, so the
// median frame is reported next to the mean. On the largest fixture stage: the
// frames with the characters idle and while a character runs back and forth.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "puzzle/puzzleManager.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"
#include "stage/stageLayout.h"

namespace {

using Clock = std::chrono::steady_clock;
// Half an hour of frames: far beyond any solution's auto play.
constexpr int kMaxSolutionFrames = 60 * 60 * 30;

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

// One iteration is the whole solution of the stage, from the start of auto
// play to the clear; opening the scene is not timed.
void StageFrames(benchmark::State& state, int stageID) {
  std::vector<double> frameUs;
  double solutionFrames = 0;
  for (auto _ : state) {
    puzzleHeadlessPlayer player;
    puzzleHeadlessPlayer::Options options;
    options.stageID = stageID;
    std::string error;
    if (!player.Open(options, &error) || !player.WaitForPlay()) {
      state.SkipWithError(("cannot open the stage: " + error).c_str());
      return;
    }
    player.charaManager()->StartAutoPlay();
    const size_t first = frameUs.size();
    double total = 0;
    for (int f = 0; f < kMaxSolutionFrames; ++f) {
      if (player.manager()->playCondition == puzzleManager::clear) break;
      const Clock::time_point t0 = Clock::now();
      player.RunFrames(1);
      const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
      frameUs.push_back(us);
      total += us;
    }
    if (player.manager()->playCondition != puzzleManager::clear) {
      state.SkipWithError("the solution does not clear the stage");
      return;
    }
    solutionFrames = static_cast<double>(frameUs.size() - first);
    state.SetIterationTime(total / 1e6);
  }
  if (frameUs.empty()) return;
  double sum = 0;
  for (double us : frameUs) sum += us;
  auto mid = frameUs.begin() + frameUs.size() / 2;
  std::nth_element(frameUs.begin(), mid, frameUs.end());
  state.counters["frame_median_us"] = *mid;
  state.counters["frame_mean_us"] = sum / static_cast<double>(frameUs.size());
  state.counters["frames"] = solutionFrames;
}

}  // namespace

int main(int argc, char** argv) {
  // As kolu-stage runs: the game's info lines are not printed, nothing is drawn.
  eng::Log::SetConsoleLevel(eng::Log::Level::warn);
  eng::Engine::SetDrawn(false);
  stageFile::RegisterEmbeddedStages();
  for (int id = 0; id < puzzleData::kStageCount; ++id) {
    const std::string code = puzzleData::GetPuzzleInfo(id, puzzleData::getPuzzleCode);
    if (!eng::Resources::Exists(stageFile::TemplatePath(code))) continue;
    benchmark::RegisterBenchmark(("BM_StageFrames/" + code).c_str(), StageFrames, id)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
