// kolu: the game program (`kolu --help` lists its options). Without --demo,
// --stage or --scene the game starts at the root scene, which opens the title.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "core/buildVersion.h"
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

// For problems found after parsing; returns 2, the status that main also gives for a parse error.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "kolu: %s\nRun with --help for more information.\n", problem.c_str());
  return 2;
}

// w and h are written before all the checks are done, so they count only when the result is true.
bool ParseSize(std::string_view s, int& w, int& h) {
  const auto x = s.find('x');
  if (x == std::string_view::npos) return false;
  char* end = nullptr;
  const std::string ws(s.substr(0, x)), hs(s.substr(x + 1));
  // strtol leaves `end` at the first character it cannot read, so anything but the terminator
  // there is trailing text: "540x960" passes and "540x960x2" fails at the second x. An empty half
  // reads as 0 and fails the test for a positive size.
  w = static_cast<int>(std::strtol(ws.c_str(), &end, 10));
  if (*end || w <= 0) return false;
  h = static_cast<int>(std::strtol(hs.c_str(), &end, 10));
  return !*end && h > 0 && w <= 8192 && h <= 8192;
}

// $XDG_DATA_HOME/kolu, else ~/.local/share/kolu, else ./kolu-data.
std::filesystem::path DefaultDataDir() {
  // A variable that is set but empty counts as not set.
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
  // The overloads taking an error code do not throw, so a folder that cannot be made does not end
  // the program here.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::filesystem::create_directories(logDir, ec);
  // Opened before the store, so that the messages about the store below come after the log file is
  // set up.
  eng::Log::OpenFile((logDir / "kolu.log").string());
  std::string message;
  auto store = eng::SavedPrefs::Open(dir.string(), &message);
  if (store) {
    // A store can open and still have something to report, so the message is looked at on success
    // too.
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
  // Set before the scene loads, so that a link opened while it loads is also just recorded.
  eng::Url::SetHeadless(true);
  if (!eng::Engine::LoadSceneNow(startScene)) return 1;
  // Zero asks for a length worked out here. A script ending at 4 s needs 5 s, which at 0.25 s a
  // frame would be 1 + 20 = 21 frames; without a script it is a single frame.
  if (frames <= 0) {
    const double seconds = script ? script->endTime() + 1 : 0;
    frames = 1 + static_cast<int>(seconds / eng::Time::FixedFrameTime());
  }
  int frame = 0;
  // A failed script ends the loop early, yet the function still returns 0: main gets the failure
  // from ScriptResult.
  for (; frame < frames && !(script && script->failed()); ++frame) eng::App::Step();
  eng::Log::Info("kolu: headless run ended in scene \"" + eng::Engine::scene().name() +
                 "\" after " + std::to_string(frame) + " frames");
  eng::Engine::Reset();
  return 0;
}

// A fixed-length run (screenshot or headless) must have played the whole script.
int ScriptResult(const inputScript& script, bool fixedRun) {
  // Tested first, because a failed script may also be unfinished and its own message tells more.
  if (script.failed()) {
    eng::Log::Error("input script: " + script.failure());
    return 1;
  }
  // A run without a fixed length may be closed at any moment, so an unfinished script is an error
  // only when the length was set.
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
  // Outside the range that --stage accepts, so it means "not given"; 0 is a valid stage.
  int stage = -1;
  std::string scene, lang, windowSize, inputScriptFile, turnHashFile;
  bool demo = false, headless = false, noSound = false, verbose = false, quiet = false;

  CLI::App app("Kolu, a 3D step puzzle game: guide kolu and sefi across block gardens.", "kolu");
  app.set_version_flag("--version", BuildVersion());
  app.footer("Without --demo, --stage or --scene the game starts at the title.");
  auto* demoOption = app.add_flag("--demo", demo, "start the engine demo");
  auto* stageOption = app.add_option("--stage", stage, "open stage ID directly")
                          ->check(CLI::Range(0, puzzleData::kStageCount - 1))
                          ->option_text("ID");
  auto* sceneOption = app.add_option("--scene", scene, "start at the scene NAME")
                          ->check(CLI::Validator(
                              [](std::string& name) -> std::string {
                                // A validator accepts with an empty string and refuses with a
                                // message, so an unknown scene is a usage error and not a failed
                                // load.
                                return eng::Engine::HasScene(name)
                                           ? ""
                                           : "no scene named \"" + name + "\" in this build";
                              },
                              "NAME"));
  // The three ways to start exclude one another, so at most one of the assignments to startScene
  // after parsing takes effect.
  demoOption->excludes(stageOption, sceneOption);
  stageOption->excludes(sceneOption);
  app.add_option("--data-dir", dataDir,
                 "folder of the save data and the log (default: $XDG_DATA_HOME/kolu, log in "
                 "$XDG_STATE_HOME/kolu)")
      ->option_text("DIR");
  app.add_option("--lang", lang, "language of the texts")->check(CLI::IsMember({"ja", "en", "zh"}));
  app.add_option("--window", windowSize, "window size")
      ->option_text("WIDTHxHEIGHT")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            int w = 0, h = 0;
            return ParseSize(text, w, h) ? "" : "wants WIDTHxHEIGHT, e.g. 540x960";
          },
          "WIDTHxHEIGHT"));
  app.add_option("--screenshot", options.screenshotFile, "save the last frame drawn as a PNG")
      ->option_text("FILE");
  auto* framesOption = app.add_option("--frames", options.frames, "run N frames, then stop")
                           ->check(CLI::PositiveNumber)
                           ->option_text("N");
  app.add_flag("--no-sound", noSound, "play without sound");
  app.add_option("--input-script", inputScriptFile, "play the timed taps of FILE")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
  app.add_option("--turn-hashes", turnHashFile, "write each turn's world hash to FILE")
      ->option_text("FILE");
  auto* headlessOption =
      app.add_flag("--headless", headless, "no window, no sound, no drawing: fixed-time frames");
  auto* verboseOption = app.add_flag("--verbose", verbose, "show debug lines on the console");
  app.add_flag("--quiet", quiet, "show only errors on the console")->excludes(verboseOption);
  // A headless run draws nothing, so there is no last frame to save.
  headlessOption->excludes(app.get_option("--screenshot"));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version answer 0; every usage error is 2.
    return app.exit(e) == 0 ? 0 : 2;
  }
  // The count tells a given --frames from whatever default the options hold.
  const bool framesGiven = framesOption->count() > 0;
  if (demo) options.startScene = "demoScene";
  if (stage >= 0) {
    // The scene is passed on by name alone, so the stage has to be handed to coreManager
    // separately.
    coreManager::ChangeStageID_direct(stage);
    options.startScene = "puzzleScene";
  }
  if (!scene.empty()) options.startScene = scene;
  // The result can be ignored: the option's validator has already run the same parse and turned
  // away bad text.
  if (!windowSize.empty()) ParseSize(windowSize, options.width, options.height);
  if (noSound) options.sound = false;
  if (verbose) eng::Log::SetConsoleLevel(eng::Log::Level::debug);
  if (quiet) eng::Log::SetConsoleLevel(eng::Log::Level::error);
  // Decided by whether the option was given, not by comparing paths, so naming the default folder
  // also moves the log there.
  if (app.get_option("--data-dir")->count() > 0) logDir = dataDir;
  // No --lang leaves -1, which skips the language block below and keeps the saved choice.
  const int language = lang == "ja"   ? coreManager::japanese
                       : lang == "en" ? coreManager::english
                       : lang == "zh" ? coreManager::chinese
                                      : -1;
  std::optional<inputScript> script;
  if (!inputScriptFile.empty()) {
    std::string error;
    // Loaded before OpenDataDir, so a bad script ends the run before any folder or log is created.
    script = inputScript::Load(inputScriptFile, &error);
    if (!script) return Usage("--input-script: " + error);
  }
  OpenDataDir(dataDir, logDir);
  if (language >= 0) {
    // Every scene applies the saved options, so the choice is saved as an option.
    saveData::Load_OptionCondition();
    // Sits between the load and the save, so the new language is stored with the options just
    // loaded.
    coreManager::ChangeLanguageType(static_cast<coreManager::LanguageType>(language));
    saveData::Save_OptionCondition();
  }
  stageFile::RegisterEmbeddedStages();
  if (script) {
    // The hook keeps this pointer, so `script` must not be reset or reassigned while frames run.
    inputScript* s = &*script;
    // A hint's search steps frames of its own: they are no time of the script.
    eng::Engine::AddFrameHook([s] {
      // Advance is given the total time so far, not a step: at 12 s with 2 s spent in nested steps
      // the script stands at 10 s.
      if (!eng::Engine::InNestedStep())
        s->Advance(eng::Time::unscaledTime() - eng::Engine::NestedSeconds());
    });
  }
  // Declared outside the block because the callback holds a reference to it, and it must outlive
  // the run.
  std::ofstream turnHashes;
  if (!turnHashFile.empty()) {
    turnHashes.open(turnHashFile, std::ios::trunc);
    if (!turnHashes) return Usage("--turn-hashes: cannot write " + turnHashFile);
    // Line by line, so a run that is stopped keeps what it played.
    turnHashLog::Start([&turnHashes](const std::string& line) { turnHashes << line << std::endl; });
  }
  // Passing 0 lets RunHeadless work out the length from the script.
  const int status = headless ? RunHeadless(options.startScene, framesGiven ? options.frames : 0,
                                            script ? &*script : nullptr)
                              : eng::App::Run(options);
  // A failure of the run itself takes precedence over the script's verdict.
  if (status != 0 || !script) return status;
  return ScriptResult(*script, headless || !options.screenshotFile.empty() || framesGiven);
}
