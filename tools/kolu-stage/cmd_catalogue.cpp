// kolu-stage catalogue --json: every answer of the stage catalogue.
#include <iostream>
#include <nlohmann/json.hpp>

#include "command.h"
#include "engine/core/object.h"
#include "engine/platform/headless.h"
#include "stage/demoPuzzleData.h"
#include "stage/getStageDemoMap.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"

namespace kolustage {
namespace {

constexpr const char* kSelectCodeNames[] = {
    "getWorldID",   "getType", "getNeedClear", "getNeedPerfect", "getPuzzleCode",
    "getPlayStory", "getName", "getIDName",    "getBGdesign",    "getBGM"};
constexpr const char* kCodeTypeNames[] = {"answerCode", "stageDemoMapCode", "stepCode"};

// This tool makes the compiled preview maps, so it links without them: the
// stages that carry a map code get it from the same scan the build runs.
std::vector<std::string> ScannedMapCodes(int last) {
  if (demoPuzzleData::HasDemoStageMap(0)) return {};
  if (!eng::Headless::Begin({})) return {};
  auto* tool = eng::Object::Create("getStageDemoMap")->AddComponent<getStageDemoMap>();
  tool->stageID_getEnd = last;
  if (eng::Headless::RunUntil([tool] { return tool->isDone; }, 60 * 60) < 0) return {};
  return tool->logData;
}

int RunCatalogue(const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0] != "--json") {
    std::cerr << "usage: kolu-stage catalogue --json\n";
    return 2;
  }
  stageFile::RegisterEmbeddedStages();  // the solutions live in the stage files
  nlohmann::ordered_json out;
  out["info"] = nlohmann::ordered_json::array();
  out["codes"] = nlohmann::ordered_json::object();
  // Stage 75 is past the table: it shows the out-of-range answers.
  for (int id = 0; id <= puzzleData::kStageCount; ++id) {
    nlohmann::ordered_json row;
    row["id"] = id;
    for (int code = 0; code < 10; ++code) {
      row[kSelectCodeNames[code]] = puzzleData::GetPuzzleInfo(id, code);
    }
    out["info"].push_back(row);
  }
  const std::vector<std::string> scanned = ScannedMapCodes(4);
  for (int id = 0; id < puzzleData::kStageCount; ++id) {
    const std::string code = puzzleData::GetPuzzleInfo(id, puzzleData::getPuzzleCode);
    nlohmann::ordered_json entry;
    for (int type = 0; type < 3; ++type) {
      entry[kCodeTypeNames[type]] = puzzleData::GetPuzzleCode(code, type);
    }
    if (id < static_cast<int>(scanned.size())) entry["stageDemoMapCode"] = scanned[id];
    out["codes"][code] = entry;
  }
  std::cout << out.dump(2) << "\n";
  return 0;
}

CommandRegistrar reg("catalogue",
                     {"catalogue --json   every answer of the stage catalogue", RunCatalogue});

}  // namespace
}  // namespace kolustage
