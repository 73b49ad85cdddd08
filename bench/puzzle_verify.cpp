// Time `kolu-stage verify` takes per stage: the auto play of a stage's
// solution from opening the scene to the clear, for every catalogue stage
// that has a stage file and for the controller's fixture.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/resources/resources.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"

namespace {

void VerifyOnce(benchmark::State& state, const puzzleHeadlessPlayer::Options& options) {
  int frames = 0;
  for (auto _ : state) {
    puzzleHeadlessPlayer player;
    std::string error;
    if (!player.Open(options, &error) || !player.WaitForPlay()) {
      state.SkipWithError(error.c_str());
      return;
    }
    player.PlayAutoplay();
    const puzzleHeadlessPlayer::Result r = player.result();
    if (!r.cleared) {
      state.SkipWithError("the solution does not clear the stage");
      return;
    }
    frames = r.frames;
  }
  state.counters["frames"] = frames;
}

}  // namespace

int main(int argc, char** argv) {
  stageFile::RegisterEmbeddedStages();
  puzzleHeadlessPlayer::Options fixture;
  fixture.layoutFile = std::string(KOLU_FIXTURES_DIR) + "/ctl_twoChara.stage";
  benchmark::RegisterBenchmark("BM_VerifyStage/ctl_twoChara", VerifyOnce, fixture)
      ->Unit(benchmark::kMillisecond);
  for (int id = 0; id < puzzleData::kStageCount; ++id) {
    const std::string code = puzzleData::GetPuzzleInfo(id, puzzleData::getPuzzleCode);
    if (!eng::Resources::Exists(stageFile::TemplatePath(code))) continue;
    puzzleHeadlessPlayer::Options options;
    options.stageID = id;
    benchmark::RegisterBenchmark(("BM_VerifyStage/" + code).c_str(), VerifyOnce, options)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
