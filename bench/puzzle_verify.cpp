// Re-simulation: `kolu-stage verify` per stage (the auto play of a stage's
// solution from opening the scene to the clear, for every catalogue stage with
// a stage file and for the controller's fixture); one action re-simulated,
// averaged over the world-0 solutions; `verify 0..9` in one process; a
// 300-action play code; and the peak memory of the `kolu-stage verify all`
// process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"

extern char** environ;

namespace {

bool Verify(const puzzleHeadlessPlayer::Options& options, puzzleHeadlessPlayer::Result* out,
            benchmark::State& state) {
  puzzleHeadlessPlayer player;
  std::string error;
  if (!player.Open(options, &error) || !player.WaitForPlay()) {
    state.SkipWithError(error.c_str());
    return false;
  }
  player.PlayAutoplay();
  *out = player.result();
  if (!out->cleared) {
    state.SkipWithError("the solution does not clear the stage");
    return false;
  }
  return true;
}

void VerifyOnce(benchmark::State& state, const puzzleHeadlessPlayer::Options& options) {
  puzzleHeadlessPlayer::Result r;
  for (auto _ : state) {
    if (!Verify(options, &r, state)) return;
  }
  state.counters["frames"] = r.frames;
  state.counters["actions"] = r.actions;
}

puzzleHeadlessPlayer::Options Stage(int id) {
  puzzleHeadlessPlayer::Options options;
  options.stageID = id;
  return options;
}

// `kolu-stage verify 0 1 2 3 4 5 6 7 8 9`: the ten stages one after another.
void BM_VerifyWorld0(benchmark::State& state) {
  int actions = 0;
  for (auto _ : state) {
    actions = 0;
    for (int id = 0; id < 10; ++id) {
      puzzleHeadlessPlayer::Result r;
      if (!Verify(Stage(id), &r, state)) return;
      actions += r.actions;
    }
  }
  state.counters["actions"] = actions;
}

// The plays alone (opening each stage untimed): the time of one action.
void BM_ActionResimulated(benchmark::State& state) {
  int actions = 0, frames = 0;
  for (auto _ : state) {
    actions = frames = 0;
    for (int id = 0; id < 10; ++id) {
      state.PauseTiming();
      puzzleHeadlessPlayer player;
      std::string error;
      if (!player.Open(Stage(id), &error) || !player.WaitForPlay()) {
        state.SkipWithError(error.c_str());
        return;
      }
      const int before = player.frames();
      state.ResumeTiming();
      player.PlayAutoplay();
      state.PauseTiming();
      const puzzleHeadlessPlayer::Result r = player.result();
      actions += r.actions;
      frames += r.frames - before;
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * actions);
  state.counters["frames_per_action"] = static_cast<double>(frames) / actions;
  state.counters["s_per_action"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * actions,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 300 actions on a3 (right and left 150 times, every one a step), opening included.
void BM_Play300Actions(benchmark::State& state) {
  std::vector<std::string> actions;
  for (int i = 0; i < 150; ++i) actions.insert(actions.end(), {"mr", "ml"});
  int frames = 0;
  for (auto _ : state) {
    puzzleHeadlessPlayer player;
    std::string error;
    if (!player.Open(Stage(3), &error) || !player.WaitForPlay()) {
      state.SkipWithError(error.c_str());
      return;
    }
    player.PlayInput(actions);
    const puzzleHeadlessPlayer::Result r = player.result();
    if (!r.refused.empty() || r.step != 300) {
      state.SkipWithError("not every action was a step");
      return;
    }
    frames = player.frames();
  }
  state.counters["frames"] = frames;
}

// `kolu-stage verify all` as its own process: its peak resident memory.
void BM_VerifyAllPeakRss(benchmark::State& state) {
  double peakMb = 0;
  for (auto _ : state) {
    std::vector<std::string> args{KOLU_STAGE_TOOL, "verify", "all"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    int status = 0;
    rusage usage{};
    if (error != 0 || wait4(pid, &status, 0, &usage) != pid) {
      state.SkipWithError("kolu-stage did not run");
      return;
    }
    peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  }
  state.counters["peak_rss_MB"] = peakMb;
}

}  // namespace

int main(int argc, char** argv) {
  // As kolu-stage runs: nothing is drawn.
  eng::Engine::SetDrawn(false);
  stageFile::RegisterEmbeddedStages();
  puzzleHeadlessPlayer::Options fixture;
  fixture.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/ctl_twoChara.stage";
  benchmark::RegisterBenchmark("BM_VerifyStage/ctl_twoChara", VerifyOnce, fixture)
      ->Unit(benchmark::kMillisecond);
  for (int id = 0; id < puzzleData::kStageCount; ++id) {
    const std::string code = puzzleData::GetPuzzleInfo(id, puzzleData::getPuzzleCode);
    if (!eng::Resources::Exists(stageFile::TemplatePath(code))) continue;
    benchmark::RegisterBenchmark(("BM_VerifyStage/" + code).c_str(), VerifyOnce, Stage(id))
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_VerifyWorld0", BM_VerifyWorld0)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_ActionResimulated", BM_ActionResimulated)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_Play300Actions", BM_Play300Actions)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_VerifyAllPeakRss", BM_VerifyAllPeakRss)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
