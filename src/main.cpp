// kolu: the game program.
//   kolu [--demo | --stage ID] [--window WxH] [--screenshot FILE --frames N] [--no-sound]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/coreManager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/app.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"

namespace {

int Usage(const std::string& problem) {
  std::fprintf(stderr,
               "kolu: %s\n"
               "usage: kolu [--demo | --stage ID] [--window WxH] [--screenshot FILE --frames N] "
               "[--no-sound]\n",
               problem.c_str());
  return 2;
}

bool ParseSize(std::string_view s, int& w, int& h) {
  const auto x = s.find('x');
  if (x == std::string_view::npos) return false;
  char* end = nullptr;
  const std::string ws(s.substr(0, x)), hs(s.substr(x + 1));
  w = static_cast<int>(std::strtol(ws.c_str(), &end, 10));
  if (*end || w <= 0) return false;
  h = static_cast<int>(std::strtol(hs.c_str(), &end, 10));
  return !*end && h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

int main(int argc, char** argv) {
  eng::AppOptions options;
  options.startScene = "rootScene";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--demo") {
      options.startScene = "demoScene";
    } else if (arg == "--stage" && hasValue) {
      char* end = nullptr;
      const long id = std::strtol(argv[++i], &end, 10);
      if (*end || id < 0 || id >= puzzleData::kStageCount) {
        return Usage("--stage wants a stage id from 0 to 74");
      }
      coreManager::ChangeStageID_direct(static_cast<int>(id));
      options.startScene = "puzzleScene";
    } else if (arg == "--no-sound") {
      options.sound = false;
    } else if (arg == "--window" && hasValue) {
      if (!ParseSize(argv[++i], options.width, options.height)) {
        return Usage("--window wants WIDTHxHEIGHT, e.g. 540x960");
      }
    } else if (arg == "--screenshot" && hasValue) {
      options.screenshotFile = argv[++i];
    } else if (arg == "--frames" && hasValue) {
      char* end = nullptr;
      options.frames = static_cast<int>(std::strtol(argv[++i], &end, 10));
      if (*end || options.frames < 1) return Usage("--frames wants a positive number");
    } else {
      return Usage("unknown or incomplete argument \"" + std::string(arg) + "\"");
    }
  }
  stageFile::RegisterEmbeddedStages();
  if (!eng::Engine::HasScene(options.startScene)) {
    // The title flow is not in this build yet: open the first stage instead.
    eng::Log::Info("no \"" + options.startScene + "\" scene yet; opening stage 0");
    options.startScene = "puzzleScene";
  }
  return eng::App::Run(options);
}
