// kolu: the game program.
//   kolu [--demo | --stage ID] [--data-dir DIR] [--lang ja|en|zh] [--window WxH]
//        [--screenshot FILE --frames N] [--no-sound]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/app.h"
#include "engine/prefs/sqlite_prefs.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"

namespace {

int Usage(const std::string& problem) {
  std::fprintf(
      stderr,
      "kolu: %s\n"
      "usage: kolu [--demo | --stage ID] [--data-dir DIR] [--lang ja|en|zh] [--window WxH]\n"
      "            [--screenshot FILE --frames N] [--no-sound]\n",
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

// $XDG_DATA_HOME/kolu, else ~/.local/share/kolu, else ./kolu-data.
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "kolu";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "kolu";
  }
  return "kolu-data";
}

// The log file and the save store live in the data folder. A store that
// cannot be used leaves the game on a memory store, said plainly: nothing
// on disk is touched.
void OpenDataDir(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  eng::Log::OpenFile((dir / "kolu.log").string());
  std::string message;
  auto store = eng::SqlitePrefs::Open((dir / "save.sqlite").string(), &message);
  if (store) {
    if (!message.empty()) eng::Log::Warn(message);
    eng::Prefs::Use(std::move(store));
  } else {
    eng::Log::Error("save data cannot be opened (" + message +
                    "); this run keeps its progress in memory only");
  }
}

}  // namespace

int main(int argc, char** argv) {
  eng::AppOptions options;
  options.startScene = "rootScene";
  std::filesystem::path dataDir = DefaultDataDir();
  int language = -1;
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
    } else if (arg == "--data-dir" && hasValue) {
      dataDir = argv[++i];
    } else if (arg == "--lang" && hasValue) {
      const std::string_view lang = argv[++i];
      language = lang == "ja"   ? coreManager::japanese
                 : lang == "en" ? coreManager::english
                 : lang == "zh" ? coreManager::chinese
                                : -1;
      if (language < 0) return Usage("--lang wants ja, en or zh");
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
  OpenDataDir(dataDir);
  if (language >= 0) {
    // Every scene applies the saved options, so the choice is saved as an option.
    saveData::Load_OptionCondition();
    coreManager::ChangeLanguageType(static_cast<coreManager::LanguageType>(language));
    saveData::Save_OptionCondition();
  }
  stageFile::RegisterEmbeddedStages();
  if (!eng::Engine::HasScene(options.startScene)) {
    // The title flow is not in this build yet: open the first stage instead.
    eng::Log::Info("no \"" + options.startScene + "\" scene yet; opening stage 0");
    options.startScene = "puzzleScene";
  }
  return eng::App::Run(options);
}
