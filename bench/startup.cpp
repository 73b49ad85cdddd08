// Process start-up, from exec to exit after the first frame: the headless
// game on the title and on a puzzle, the stage tool playing an empty code
// (the puzzle's opening, until it takes input; it answers "not cleared",
// status 1), and, when a display is there (xvfb-run), the windowed game up
// to its first title frame, read back as a screenshot. A fresh data folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program to its end with stdout and stderr sent away; its exit status.
int Run(std::vector<std::string> args) {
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
  if (error != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string TempDir() {
  std::string dir = (std::filesystem::temp_directory_path() / "kolu-bench-XXXXXX").string();
  return mkdtemp(dir.data()) ? dir : "";
}

void Start(benchmark::State& state, std::vector<std::string> args, bool needsDisplay, int status) {
  if (needsDisplay && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  const std::string dir = TempDir();
  std::vector<std::string> run = args;
  if (args[0] == KOLU_GAME) run.insert(run.end(), {"--data-dir", dir});
  for (std::string& a : run) {
    if (a == "@shot") a = dir + "/shot.png";
  }
  for (auto _ : state) {
    if (Run(run) != status) {
      state.SkipWithError("the program failed");
      break;
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK_CAPTURE(Start, headless_title, {KOLU_GAME, "--headless", "--frames", "1"}, false, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Start, headless_puzzle_a3,
                  {KOLU_GAME, "--headless", "--stage", "3", "--frames", "1"}, false, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Start, stage_tool_play_a0,
                  {KOLU_STAGE_TOOL, "play", "--stage", "0", "--input", ""}, false, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Start, windowed_title,
                  {KOLU_GAME, "--scene", "titleScene", "--screenshot", "@shot", "--frames", "1"},
                  true, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
