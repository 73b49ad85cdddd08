// kolu-stage play: one attempt of a stage, headless, played like a player.
#include <cinttypes>
#include <cstdio>
#include <iostream>
#include <optional>

#include "command.h"
#include "engine/net/json.h"
#include "puzzle/puzzleHeadlessPlayer.h"

namespace kolustage {
namespace {

constexpr const char* kUsage =
    "play (--stage ID | --layout FILE) [--input CODE | --autoplay] [--seed N] [--prefs FILE] "
    "[--ranking-url URL] [--json] [--hash]";

struct PlayArgs {
  puzzleHeadlessPlayer::Options options;
  std::optional<std::string> input;
  bool autoplay = false, json = false, hash = false;
};

// False with the reason on a malformed command line.
bool ParseArgs(const std::vector<std::string>& args, PlayArgs& out, std::string& error) {
  bool haveStage = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
  if (out.input && out.autoplay) {
    error = "--input and --autoplay exclude each other";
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
  for (int c = 0; c < 7; ++c) j["circuits"][kColors[c]] = r.circuits[c];
  j["waterLevel"] = r.waterLevel;
  j["recordCounts"] = r.recordCounts;
  return j;
}

std::string HashText(uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

int RunPlay(const std::vector<std::string>& args) {
  PlayArgs play;
  std::string error;
  if (!ParseArgs(args, play, error)) {
    std::cerr << "kolu-stage play: " << error << "\nusage: kolu-stage " << kUsage << "\n";
    return 2;
  }
  std::vector<std::string> actions;
  if (play.input && !puzzleHeadlessPlayer::ParseInput(*play.input, actions, &error)) {
    std::cerr << "kolu-stage play: --input: " << error << "\n";
    return 2;
  }
  puzzleHeadlessPlayer player;
  if (!player.Open(play.options, &error)) {
    std::cerr << "kolu-stage play: " << error << "\n";
    return 1;
  }
  eng::Json hashes = eng::Json::array();
  if (play.hash) {
    player.onTurn = [&](int turn, uint64_t hash) {
      if (play.json) {
        hashes.push_back({{"turn", turn}, {"hash", HashText(hash)}});
      } else {
        std::cout << "turn " << turn << " " << HashText(hash) << "\n";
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
    if (!r.refused.empty()) {
      std::cout << "refused actions:";
      for (int i : r.refused) std::cout << " " << i;
      std::cout << "\n";
    }
  }
  return r.cleared ? 0 : 1;
}

CommandRegistrar reg("play", {kUsage, RunPlay});

}  // namespace
}  // namespace kolustage
