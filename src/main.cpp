// kolu: the game program.
//   kolu [--demo | --stage ID | --scene NAME] [--data-dir DIR] [--lang ja|en|zh] [--window WxH]
//        [--screenshot FILE] [--frames N] [--no-sound] [--input-script FILE]
//        [--turn-hashes FILE] [--headless] [--verbose | --quiet]
// Without --demo, --stage or --scene the game starts at the root scene, which opens the title.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "core/coreManager.h"
#include "core/inputScript.h"
#include "core/saveData.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/app.h"
#include "engine/platform/url.h"
#include "engine/prefs/savedPrefs.h"
#include "puzzle/turnHashLog.h"
#include "stage/puzzleData.h"
#include "stage/stageFile.h"

namespace {

int Usage(const std::string& problem) {
  std::fprintf(
      stderr,
      "kolu: %s\n"
      "usage: kolu [--demo | --stage ID | --scene NAME] [--data-dir DIR] [--lang ja|en|zh]\n"
      "            [--window WxH] [--screenshot FILE] [--frames N] [--no-sound]\n"
      "            [--input-script FILE] [--turn-hashes FILE] [--headless]\n"
      "            [--verbose | --quiet]\n",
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

// $XDG_STATE_HOME/kolu, else ~/.local/state/kolu, else ./kolu-data.
std::filesystem::path DefaultStateDir() {
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "kolu";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "state" / "kolu";
  }
  return "kolu-data";
}

// The log goes to the state folder, or beside the saves when a data folder is
// given (a run kept apart from the player's own). A store that cannot be used
// leaves the game on a memory store, said plainly: nothing on disk is touched.
void OpenDataDir(const std::filesystem::path& dir, const std::filesystem::path& logDir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::filesystem::create_directories(logDir, ec);
  eng::Log::OpenFile((logDir / "kolu.log").string());
  std::string message;
  auto store = eng::SavedPrefs::Open(dir.string(), &message);
  if (store) {
    if (!message.empty()) eng::Log::Warn(message);
    eng::Prefs::Use(std::move(store));
  } else {
    eng::Log::Error("save data cannot be opened (" + message +
                    "); this run keeps its progress in memory only");
  }
}

// No window, no sound, no drawing: fixed-time frames, `frames` of them, or
// until the script has run plus one second. Links are recorded, not opened.
int RunHeadless(const std::string& startScene, int frames, const inputScript* script) {
  eng::Url::SetHeadless(true);
  if (!eng::Engine::LoadSceneNow(startScene)) return 1;
  if (frames <= 0) {
    const double seconds = script ? script->endTime() + 1 : 0;
    frames = 1 + static_cast<int>(seconds / eng::Time::FixedFrameTime());
  }
  int frame = 0;
  for (; frame < frames && !(script && script->failed()); ++frame) eng::App::Step();
  eng::Log::Info("kolu: headless run ended in scene \"" + eng::Engine::scene().name() +
                 "\" after " + std::to_string(frame) + " frames");
  eng::Engine::Reset();
  return 0;
}

// A fixed-length run (screenshot or headless) must have played the whole script.
int ScriptResult(const inputScript& script, bool fixedRun) {
  if (script.failed()) {
    eng::Log::Error("input script: " + script.failure());
    return 1;
  }
  if (fixedRun && !script.finished()) {
    eng::Log::Error("input script: the run ended before the script did (last step at " +
                    std::to_string(script.endTime()) + " s); give more --frames");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  eng::AppOptions options;
  options.startScene = "rootScene";
  std::filesystem::path dataDir = DefaultDataDir();
  std::filesystem::path logDir = DefaultStateDir();
  int language = -1;
  std::optional<inputScript> script;
  bool headless = false;
  bool framesGiven = false;
  std::string turnHashFile;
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
    } else if (arg == "--scene" && hasValue) {
      options.startScene = argv[++i];
      if (!eng::Engine::HasScene(options.startScene)) {
        return Usage("--scene: no scene named \"" + options.startScene + "\" in this build");
      }
    } else if (arg == "--data-dir" && hasValue) {
      dataDir = argv[++i];
      logDir = dataDir;
    } else if (arg == "--verbose") {
      eng::Log::SetConsoleLevel(eng::Log::Level::debug);
    } else if (arg == "--quiet") {
      eng::Log::SetConsoleLevel(eng::Log::Level::error);
    } else if (arg == "--lang" && hasValue) {
      const std::string_view lang = argv[++i];
      language = lang == "ja"   ? coreManager::japanese
                 : lang == "en" ? coreManager::english
                 : lang == "zh" ? coreManager::chinese
                                : -1;
      if (language < 0) return Usage("--lang wants ja, en or zh");
    } else if (arg == "--input-script" && hasValue) {
      std::string error;
      script = inputScript::Load(argv[++i], &error);
      if (!script) return Usage("--input-script: " + error);
    } else if (arg == "--turn-hashes" && hasValue) {
      turnHashFile = argv[++i];
    } else if (arg == "--headless") {
      headless = true;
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
      framesGiven = true;
    } else {
      return Usage("unknown or incomplete argument \"" + std::string(arg) + "\"");
    }
  }
  OpenDataDir(dataDir, logDir);
  if (language >= 0) {
    // Every scene applies the saved options, so the choice is saved as an option.
    saveData::Load_OptionCondition();
    coreManager::ChangeLanguageType(static_cast<coreManager::LanguageType>(language));
    saveData::Save_OptionCondition();
  }
  stageFile::RegisterEmbeddedStages();
  if (headless && !options.screenshotFile.empty()) {
    return Usage("--headless draws nothing: it cannot take a --screenshot");
  }
  if (script) {
    inputScript* s = &*script;
    // A hint's search steps frames of its own: they are no time of the script.
    eng::Engine::AddFrameHook([s] {
      if (!eng::Engine::InNestedStep())
        s->Advance(eng::Time::unscaledTime() - eng::Engine::NestedSeconds());
    });
  }
  std::ofstream turnHashes;
  if (!turnHashFile.empty()) {
    turnHashes.open(turnHashFile, std::ios::trunc);
    if (!turnHashes) return Usage("--turn-hashes: cannot write " + turnHashFile);
    // Line by line, so a run that is stopped keeps what it played.
    turnHashLog::Start([&turnHashes](const std::string& line) { turnHashes << line << std::endl; });
  }
  const int status = headless ? RunHeadless(options.startScene, framesGiven ? options.frames : 0,
                                            script ? &*script : nullptr)
                              : eng::App::Run(options);
  if (status != 0 || !script) return status;
  return ScriptResult(*script, headless || !options.screenshotFile.empty() || framesGiven);
}
