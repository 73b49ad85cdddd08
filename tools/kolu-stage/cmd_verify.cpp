// kolu-stage verify: auto-plays each stage's built-in solution headless and
// checks that it clears the stage.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "command.h"
#include "engine/net/json.h"
#include "engine/resources/resources.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"

namespace kolustage {
namespace {

// Collects the stage ids to check, plays each one in a fresh headless player and prints a row for
// it. The table appears row by row as stages finish, while JSON is gathered into one array and
// printed at the end. Every requested stage is played even after one fails, and the exit status is
// 0 only if all of them cleared.
constexpr const char* kUsage = "verify [ID... | all] [--json]";

// The outcome of one stage; when missing is set nothing was played, and ms stays 0.
struct Row {
  int id = 0;
  std::string code;
  bool missing = false;
  puzzleHeadlessPlayer::Result result;
  double ms = 0;
};

Row VerifyStage(int id) {
  Row row;
  row.id = id;
  row.code = puzzleData::GetPuzzleInfo(id, puzzleData::getPuzzleCode);
  stageFile::RegisterEmbeddedStages();
  if (!eng::Resources::Exists(stageFile::TemplatePath(row.code))) {
    row.missing = true;
    // No player exists to supply a result here, so the fields that identify the stage and its
    // target are filled in by hand.
    row.result.stage = id;
    row.result.code = row.code;
    row.result.targetStep =
        std::atoi(puzzleData::GetPuzzleCode(row.code, puzzleData::stepCode).c_str());
    return row;
  }
  const auto start = std::chrono::steady_clock::now();
  puzzleHeadlessPlayer player;
  puzzleHeadlessPlayer::Options options;
  options.stageID = id;
  std::string error;
  // Autoplay starts only once the stage is open and playable; otherwise the row shows the player's
  // result as it stands.
  if (player.Open(options, &error) && player.WaitForPlay()) player.PlayAutoplay();
  row.result = player.result();
  // The time covers opening the stage and waiting for it, not just the play.
  row.ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return row;
}

int RunVerify(const std::vector<std::string>& args) {
  bool json = false;
  std::vector<int> ids;
  for (const std::string& a : args) {
    if (a == "--json") {
      json = true;
    } else if (a == "all") {
      // Adds to the ids already given without removing duplicates, so "3 all" plays stage 3 twice.
      for (int id = 0; id < puzzleData::kStageCount; ++id) ids.push_back(id);
    } else {
      size_t used = 0;
      // Starting at -1 is what refuses an empty argument: used and size are then both 0, and only
      // the range check fails.
      int id = -1;
      try {
        id = std::stoi(a, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      if (used != a.size() || id < 0 || id >= puzzleData::kStageCount) {
        std::cerr << "kolu-stage verify: '" << a << "' is not a stage id 0 to 74 or 'all'\n"
                  << "usage: kolu-stage " << kUsage << "\n";
        return 2;
      }
      ids.push_back(id);
    }
  }
  if (ids.empty()) {
    for (int id = 0; id < puzzleData::kStageCount; ++id) ids.push_back(id);
  }

  bool allCleared = true;
  eng::Json out = eng::Json::array();
  if (!json)
    std::printf("%3s %-12s %-8s %5s %6s %-7s %7s %7s %9s\n", "id", "code", "cleared", "steps",
                "target", "perfect", "actions", "frames", "ms");
  for (int id : ids) {
    const Row row = VerifyStage(id);
    const auto& r = row.result;
    allCleared = allCleared && r.cleared;
    if (row.missing) std::cerr << "stage " << id << " (" << row.code << "): no stage file\n";
    if (json) {
      out.push_back({{"id", id},
                     {"code", row.code},
                     {"cleared", r.cleared},
                     {"perfect", r.perfect},
                     {"step", r.step},
                     {"target", r.targetStep},
                     {"actions", r.actions},
                     {"frames", r.frames},
                     {"ms", row.ms}});
    } else {
      std::printf("%3d %-12s %-8s %5d %6d %-7s %7d %7d %9.1f\n", id, row.code.c_str(),
                  row.missing ? "missing" : (r.cleared ? "yes" : "NO"), r.step, r.targetStep,
                  r.perfect ? "yes" : "no", r.actions, r.frames, row.ms);
    }
  }
  if (json) std::cout << out.dump(2) << "\n";
  return allCleared ? 0 : 1;
}

CommandRegistrar reg("verify", {kUsage, RunVerify});

}  // namespace
}  // namespace kolustage
