// Turn snapshots, undo and the stage solver: the capture and restore of a
// turn on the largest world-0 stage, one undo on a 300-action attempt (a
// frame is 16.7 ms), and the solver's expanded states per second on each
// world-0 stage under a budget of states.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/puzzleSolver.h"
#include "puzzle/puzzleUndo.h"
#include "stage/stageFile.h"

namespace {

bool OpenStage(puzzleHeadlessPlayer& player, int stageID, benchmark::State& state) {
  puzzleHeadlessPlayer::Options options;
  options.stageID = stageID;
  std::string error;
  if (player.Open(options, &error) && player.WaitForPlay() && player.Settle()) return true;
  state.SkipWithError(error.empty() ? "the stage never came to rest" : error.c_str());
  return false;
}

void BM_CaptureTurn(benchmark::State& state) {
  puzzleHeadlessPlayer player;
  if (!OpenStage(player, static_cast<int>(state.range(0)), state)) return;
  turnSnapshot s;
  for (auto _ : state) {
    player.Capture(s);
    benchmark::DoNotOptimize(s.ruleHash);
  }
  state.counters["words"] = static_cast<double>(s.rule.size() + s.looks.size());
}

void BM_RestoreTurn(benchmark::State& state) {
  puzzleHeadlessPlayer player;
  if (!OpenStage(player, static_cast<int>(state.range(0)), state)) return;
  turnSnapshot s;
  player.Capture(s);
  for (auto _ : state) benchmark::DoNotOptimize(player.Restore(s));
}

// 300 actions back and forth along the first pair of opposite moves the
// start allows, each taken by the undo list, then one undo (redone outside
// the timing, so every undo goes back from the 300th action).
void BM_UndoAfter300Actions(benchmark::State& state) {
  puzzleHeadlessPlayer player;
  if (!OpenStage(player, static_cast<int>(state.range(0)), state)) return;
  player.RunFrames(1);
  auto* undo = eng::Scene::FindComponentOn<puzzleUndo>("puzzleUndo");
  const char* const pairs[][2] = {{"mr", "ml"}, {"mf", "mb"}, {"ml", "mr"}, {"mb", "mf"}};
  turnSnapshot start;
  player.Capture(start);
  std::vector<std::string> pair;
  for (const auto& p : pairs) {
    player.Restore(start);
    if (player.Act(p[0]) && player.Settle() && player.Act(p[1]) && player.Settle()) {
      pair = {p[0], p[1]};
      break;
    }
  }
  player.Restore(start);
  if (pair.empty() || !undo) {
    state.SkipWithError("no move there and back from the start");
    return;
  }
  for (int i = 0; i < 300; ++i) {
    player.Act(pair[i % 2]);
    player.Settle();
    player.RunFrames(1);
  }
  if (undo->undoDepth() < 300) {
    state.SkipWithError("the undo list did not take every action");
    return;
  }
  for (auto _ : state) {
    if (!undo->Undo()) {
      state.SkipWithError("undo refused");
      return;
    }
    state.PauseTiming();
    undo->Redo();
    state.ResumeTiming();
  }
  state.counters["depth"] = static_cast<double>(undo->undoDepth());
}

void BM_SolverExpansions(benchmark::State& state) {
  long long expanded = 0;
  double seconds = 0;
  for (auto _ : state) {
    puzzleHeadlessPlayer player;
    if (!OpenStage(player, static_cast<int>(state.range(0)), state)) return;
    puzzleSolver::Budget budget;
    budget.maxStates = 1500;
    const puzzleSolver::Result r = puzzleSolver::Solve(player, budget);
    expanded += r.expanded;
    seconds += r.seconds;
  }
  state.counters["expanded/s"] = seconds > 0 ? static_cast<double>(expanded) / seconds : 0;
}

}  // namespace

BENCHMARK(BM_CaptureTurn)->Arg(3)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestoreTurn)->Arg(3)->Arg(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoAfter300Actions)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolverExpansions)->DenseRange(0, 9)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv) {
  stageFile::RegisterEmbeddedStages();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
