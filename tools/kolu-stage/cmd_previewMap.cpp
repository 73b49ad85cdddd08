// kolu-stage preview-map FROM TO --csv FILE: appends the preview map code of
// each stage FROM..TO to FILE, one line per stage; --layout STAGEFILE scans a
// stage file instead. A stage without a layout is an error unless
// --allow-missing, which leaves its line empty (the build's full scan).
#include <iostream>
#include <optional>

#include "command.h"
#include "engine/core/object.h"
#include "engine/platform/headless.h"
#include "engine/resources/resources.h"
#include "stage/getStageDemoMap.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"

namespace kolustage {
namespace {

// Parses the command line, starts the headless engine and gives one component its work: either the
// code of a single layout file or an inclusive range of stage ids. Frames then run until that
// component reports it is done, and its fields tell how the scan and the save went. Bad arguments
// end with status 2, a failed layout, scan or save with 1.
constexpr const char* kUsage =
    "preview-map (FROM TO | --layout STAGEFILE) --csv FILE [--allow-missing]";

// Returns the status as well as printing, so a caller can report and leave in one statement.
int Usage(const std::string& problem) {
  std::cerr << "kolu-stage preview-map: " << problem << "\nusage: kolu-stage " << kUsage << "\n";
  return 2;
}

std::optional<int> StageID(const std::string& text) {
  size_t used = 0;
  int id = -1;
  try {
    id = std::stoi(text, &used);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // stoi stops at the first character it cannot use, so the consumed length must equal the whole
  // text: "12x" gives 12 with used 2 against size 3 and is refused.
  if (used != text.size() || id < 0 || id >= puzzleData::kStageCount) return std::nullopt;
  return id;
}

int RunPreviewMap(const std::vector<std::string>& args) {
  std::vector<std::string> ids;
  std::string csv, layout;
  bool allowMissing = false;
  for (size_t i = 0; i < args.size(); ++i) {
    // An option that comes last without its value matches no value branch and falls through to the
    // error below.
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--csv" && hasValue) {
      csv = args[++i];
    } else if (args[i] == "--layout" && hasValue) {
      layout = args[++i];
    } else if (args[i] == "--allow-missing") {
      allowMissing = true;
    } else if (!args[i].starts_with("--")) {
      ids.push_back(args[i]);
    } else {
      return Usage("unknown or incomplete option '" + args[i] + "'");
    }
  }
  if (csv.empty()) return Usage("--csv FILE is required");

  std::string error;
  if (!eng::Headless::Begin({}, &error)) return Usage(error);
  // Must come before the existence check on the range further down, which looks the stage files up
  // as resources.
  stageFile::RegisterEmbeddedStages();
  // The fields of the component are filled in before RunUntil runs the frames that do the scan.
  auto* tool = eng::Object::Create("getStageDemoMap")->AddComponent<getStageDemoMap>();
  tool->csvPath = csv;
  if (!layout.empty()) {
    if (!ids.empty()) return Usage("give either FROM TO or --layout, not both");
    std::vector<stageFile::Error> errors;
    std::string code;
    if (!stageFile::RegisterFile(layout, errors, &code)) {
      for (const stageFile::Error& e : errors) std::cerr << e.Text() << "\n";
      // A failure that lists no errors still gets a message, so the command never fails silently
      // here.
      if (errors.empty()) std::cerr << "kolu-stage preview-map: cannot read " << layout << "\n";
      return 1;
    }
    tool->puzzleCodes = {code};
  } else {
    if (ids.size() != 2) return Usage("expected FROM and TO, two stage ids");
    const std::optional<int> from = StageID(ids[0]), to = StageID(ids[1]);
    if (!from || !to) {
      // Names the first bad id: TO is blamed only when FROM parsed.
      return Usage("'" + (from ? ids[1] : ids[0]) + "' is not a stage id 0 to " +
                   std::to_string(puzzleData::kStageCount - 1));
    }
    // Equal ids pass and mean a single stage, since both ends are included.
    if (*from > *to) return Usage("FROM " + ids[0] + " is after TO " + ids[1]);
    if (!allowMissing) {
      // Checked before anything is written, so a bad range leaves the file as it was.
      std::string missing;
      for (int id = *from; id <= *to; ++id) {
        const std::string code = puzzleData::GetPuzzleInfo(id, puzzleData::getPuzzleCode);
        if (!eng::Resources::Exists(stageFile::TemplatePath(code))) {
          missing += (missing.empty() ? "" : ", ") + std::to_string(id) + " (" + code + ")";
        }
      }
      if (!missing.empty()) {
        std::cerr << "kolu-stage preview-map: no stage file for stage " << missing
                  << "; nothing written (--allow-missing writes empty lines for them)\n";
        return 1;
      }
    }
    tool->stageID_getStart = *from;
    tool->stageID_getEnd = *to;
  }
  const int maxFrames = 60 * 60;
  // A negative result means the frame limit of 3600 ran out before isDone was set.
  if (eng::Headless::RunUntil([tool] { return tool->isDone; }, maxFrames) < 0) {
    std::cerr << "kolu-stage preview-map: the scan did not finish\n";
    return 1;
  }
  if (!tool->missingCodes.empty()) {
    std::cerr << "kolu-stage preview-map: " << tool->missingCodes.size()
              << " stages have no stage file; their lines are empty\n";
  }
  // Being done does not mean the file was written, so the save is checked separately.
  if (!tool->isSaved) {
    std::cerr << "kolu-stage preview-map: " << tool->saveError << "\n";
    return 1;
  }
  std::cout << tool->logData.size() << " preview map lines appended to " << csv << "\n";
  return 0;
}

CommandRegistrar reg("preview-map",
                     {std::string(kUsage) + "   stage preview map codes", RunPreviewMap});

}  // namespace
}  // namespace kolustage
