// kolu-stage play: one attempt of a stage, headless, played like a player.
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "command.h"
#include "core/gameSettings.h"
#include "engine/net/json.h"
#include "puzzle/puzzleHeadlessPlayer.h"
#include "puzzle/turnHashLog.h"

namespace kolustage {
namespace {

// Shared by the command's registration and by the message RunPlay prints for a malformed command
// line, so a new option in ParseArgs needs its text only here.
constexpr const char* kUsage =
    "play (--stage ID | --layout FILE) [--input CODE | --input-file FILE|- | --autoplay] "
    "[--seed N] [--prefs FILE] [--ranking-url URL] [--json] [--hash]";

// After ParseArgs succeeds, at most one of input, inputFile and autoplay is set. The optionals
// keep an empty value that was given apart from an option that was left out.
struct PlayArgs {
  puzzleHeadlessPlayer::Options options;
  std::optional<std::string> input;
  std::optional<std::string> inputFile;  // "-": standard input
  bool autoplay = false, json = false, hash = false;
};

// The play code in FILE or on standard input; the white space around it (a
// final newline) is not part of it.
bool ReadInputFile(const std::string& path, std::string& code, std::string& error) {
  std::ostringstream text;
  if (path == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = "cannot read " + path;
      return false;
    }
    text << in.rdbuf();
  }
  code = text.str();
  const char* const kSpace = " \t\r\n";
  const size_t first = code.find_first_not_of(kSpace);
  // Text of nothing but white space has no first character to keep and becomes an empty code.
  // Otherwise both ends are trimmed: for " mf,mr\n" first is 1 and the last kept index is 5, so
  // five characters remain, "mf,mr".
  code = first == std::string::npos ? ""
                                    : code.substr(first, code.find_last_not_of(kSpace) - first + 1);
  return true;
}

// False with the reason on a malformed command line.
bool ParseArgs(const std::vector<std::string>& args, PlayArgs& out, std::string& error) {
  bool haveStage = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, so "--input --json" reads "--json" as the
    // code. Advancing i here makes the loop skip the value; a stays bound to the option's own name
    // for later messages.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--stage") {
      if (!value(v)) return false;
      // The range is checked on the long long, before the cast to int could change the number.
      if (!ParseNumber(v, n) || n < 0 || n > 74) {
        error = "--stage wants a stage id 0 to 74, got '" + v + "'";
        return false;
      }
      out.options.stageID = static_cast<int>(n);
      haveStage = true;
    } else if (a == "--layout") {
      if (!value(out.options.layoutFile)) return false;
    } else if (a == "--input") {
      if (!value(v)) return false;
      out.input = v;
    } else if (a == "--input-file") {
      if (!value(v)) return false;
      out.inputFile = v;
    } else if (a == "--autoplay") {
      out.autoplay = true;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      if (!ParseNumber(v, n) || n < 0) {
        error = "--seed wants a non-negative integer, got '" + v + "'";
        return false;
      }
      out.options.seed = static_cast<uint64_t>(n);
    } else if (a == "--prefs") {
      if (!value(out.options.prefsFile)) return false;
    } else if (a == "--ranking-url") {
      if (!value(out.options.rankingUrl)) return false;
    } else if (a == "--json") {
      out.json = true;
    } else if (a == "--hash") {
      out.hash = true;
    } else {
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  if (!haveStage && out.options.layoutFile.empty()) {
    error = "give --stage ID or --layout FILE";
    return false;
  }
  // The three flags add up as 0 or 1 each: --input with --autoplay gives 2 and is refused. A sum
  // of 0 is accepted, and RunPlay then plays an empty list of actions.
  if ((out.input.has_value() + out.inputFile.has_value() + out.autoplay) > 1) {
    error = "--input, --input-file and --autoplay exclude each other";
    return false;
  }
  return true;
}

eng::Json ResultJson(const puzzleHeadlessPlayer::Result& r) {
  eng::Json j;
  j["stage"] = r.stage;
  j["code"] = r.code;
  j["cleared"] = r.cleared;
  j["perfect"] = r.perfect;
  j["step"] = r.step;
  j["targetStep"] = r.targetStep;
  j["condition"] = r.condition;
  j["playCode"] = r.playCode;
  j["frames"] = r.frames;
  j["refused"] = r.refused;
  j["refusal"] = r.refusal;
  // Set before the loop, so a result without characters still has an empty array here.
  j["chara"] = eng::Json::array();
  for (const auto& c : r.chara) {
    j["chara"].push_back({{"id", c.id},
                          {"pos", {c.pos.x, c.pos.y, c.pos.z}},
                          {"onBlockName", c.onBlockName},
                          {"isBubble", c.isBubble},
                          {"haveItem_key", c.haveItem_key},
                          {"isWater", c.isWater},
                          {"isDead", c.isDead}});
  }
  static const char* const kColors[7] = {"green",  "red",  "blue",  "yellow",
                                         "orange", "pink", "purple"};
  j["circuits"] = eng::Json::object();
  // The names pair with the circuits by index, so the order of kColors must match that of
  // r.circuits.
  for (int c = 0; c < 7; ++c) j["circuits"][kColors[c]] = r.circuits[c];
  j["waterLevel"] = r.waterLevel;
  j["recordCounts"] = r.recordCounts;
  j["saveFailure"] = r.saveFailure;
  return j;
}

// Returns 2 for a bad command line or input code, and 1 when the stage cannot be opened or played,
// the rehearsal is refused, or the attempt falls short. Arguments and code are checked before a
// stage is opened.
int RunPlay(const std::vector<std::string>& args) {
  PlayArgs play;
  std::string error;
  if (!ParseArgs(args, play, error)) {
    std::cerr << "kolu-stage play: " << error << "\nusage: kolu-stage " << kUsage << "\n";
    return 2;
  }
  if (play.inputFile) {
    std::string code;
    if (!ReadInputFile(*play.inputFile, code, error)) {
      std::cerr << "kolu-stage play: --input-file: " << error << "\n";
      return 2;
    }
    // From here on a code from a file and one from the command line take the same path. inputFile
    // stays set, so a parse error can still name the option used.
    play.input = std::move(code);
  }
  std::vector<std::string> actions;
  if (play.input && !puzzleHeadlessPlayer::ParseInput(*play.input, actions, &error)) {
    std::cerr << "kolu-stage play: " << (play.inputFile ? "--input-file" : "--input") << ": "
              << error << "\n";
    return 2;
  }
  // Nothing after a refused action is played; and since a clear saves and
  // sends at once, a code that would be refused after its clear (actions left
  // over) is found by a rehearsal first, so that nothing is saved or sent.
  play.options.stopAtRefusal = true;
  // True when a clear could leave something behind: a prefs file, or a ranking address from the
  // option or the settings. Otherwise the rehearsal is skipped.
  const bool keeps = !play.options.prefsFile.empty() || !play.options.rankingUrl.empty() ||
                     !gameSettings::Get().ranking.AppURL.empty();
  if (play.input && keeps) {
    puzzleHeadlessPlayer rehearsal;
    // A copy, so that dryRun does not carry over to the real attempt below.
    puzzleHeadlessPlayer::Options options = play.options;
    options.dryRun = true;
    if (!rehearsal.Open(options, &error)) {
      std::cerr << "kolu-stage play: " << error << "\n";
      return 1;
    }
    if (rehearsal.WaitForPlay()) rehearsal.PlayInput(actions);
    const std::string refusal = rehearsal.result().refusal;
    // Only a refusal stops the run here. A rehearsal that merely fails to clear lets the real
    // attempt go ahead.
    if (!refusal.empty()) {
      std::cerr << "kolu-stage play: " << refusal << "; nothing was saved or sent\n";
      return 1;
    }
  }
  puzzleHeadlessPlayer player;
  if (!player.Open(play.options, &error)) {
    std::cerr << "kolu-stage play: " << error << "\n";
    return 1;
  }
  eng::Json hashes = eng::Json::array();
  if (play.hash) {
    // Set before WaitForPlay, so a turn reported during the wait is not lost. With --json the
    // hashes are gathered for the final object, as lines printed in between would break the JSON
    // on standard output.
    player.onTurn = [&](int turn, uint64_t hash) {
      if (play.json) {
        hashes.push_back({{"turn", turn}, {"hash", turnHashLog::Text(hash)}});
      } else {
        std::cout << "turn " << turn << " " << turnHashLog::Text(hash) << "\n";
      }
    };
  }
  if (!player.WaitForPlay()) {
    std::cerr << "kolu-stage play: the stage never became playable\n";
    return 1;
  }
  if (play.autoplay) {
    player.PlayAutoplay();
  } else {
    player.PlayInput(actions);
  }
  const puzzleHeadlessPlayer::Result r = player.result();
  if (play.json) {
    eng::Json j = ResultJson(r);
    if (play.hash) j["hashes"] = hashes;
    std::cout << j.dump(2) << "\n";
  } else {
    std::cout << "stage " << r.stage << " (" << r.code
              << "): " << (r.cleared ? (r.perfect ? "perfect" : "cleared") : "not cleared")
              << ", steps " << r.step << " of " << r.targetStep << ", " << r.frames << " frames\n"
              << "play code: " << r.playCode << "\n";
  }
  // These messages go to standard error, which leaves the result on standard output whole for a
  // program reading it.
  if (!r.refusal.empty()) std::cerr << "kolu-stage play: " << r.refusal << "\n";
  if (!r.saveFailure.empty()) {
    std::cerr << "kolu-stage play: progress was not saved: " << r.saveFailure << "\n";
  }
  // The conditional applies to the whole conjunction: 0 needs a clear, no refusal and no save
  // failure. A cleared stage whose progress was not saved therefore returns 1.
  return r.cleared && r.refusal.empty() && r.saveFailure.empty() ? 0 : 1;
}

CommandRegistrar reg("play", {kUsage, RunPlay});

}  // namespace
}  // namespace kolustage
