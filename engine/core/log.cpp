/*
 * Turns messages into timestamped lines for stderr and the log file, and folds a run of equal
 * messages into a count. Write compares a message with the last one, closes a finished run through
 * EndRepeats and hands the new text to Emit, which filters by level and rotates the file. All
 * state lives in globals here, so calls must come from one thread at a time.
 */
#include "engine/core/log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

namespace eng {

namespace {
Log::Level consoleLevel = Log::Level::info;
FILE* file = nullptr;
std::string filePath;
long fileBytes = 0;
// The last line written, and how often it came again since.
Log::Level lastLevel = Log::Level::off;
std::string lastText;
int repeats = 0;
bool capturing = false;
std::vector<std::string> captured;

const char* LevelName(Log::Level l) {
  switch (l) {
    case Log::Level::debug:
      return "debug";
    case Log::Level::info:
      return "info";
    case Log::Level::warn:
      return "warn";
    case Log::Level::error:
      return "error";
    default:
      return "";
  }
}

// "2026-12-26T10:14:31.042Z": UTC, so lines from different machines compare.
std::string Timestamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  const int ms =
      static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
  return text;
}

// The ".1" file moves on first, or the current file would take its name and overwrite it. If the
// reopen fails, file stays null and Emit skips the file.
void Rotate() {
  std::fclose(file);
  file = nullptr;
  std::rename((filePath + ".1").c_str(), (filePath + ".2").c_str());
  std::rename(filePath.c_str(), (filePath + ".1").c_str());
  file = std::fopen(filePath.c_str(), "a");
  fileBytes = 0;
}

void Emit(Log::Level level, std::string_view text) {
  const std::string line = Timestamp() + " [" + LevelName(level) + "] " + std::string(text) + "\n";
  if (level >= consoleLevel) std::cerr << line;
  if (file && level >= Log::Level::info) {
    // The new line counts toward the limit: at 1048500 bytes a 100-byte line would reach 1048600,
    // above 1048576, so it opens the next file.
    if (fileBytes + static_cast<long>(line.size()) > Log::kMaxFileBytes) Rotate();
    if (file) {
      std::fputs(line.c_str(), file);
      std::fflush(file);
      fileBytes += static_cast<long>(line.size());
    }
  }
}

// Uses Emit, not Write, so the count is not captured and does not replace lastText.
void EndRepeats() {
  if (repeats > 0) {
    Emit(lastLevel, "(the line before came " + std::to_string(repeats) + " more times)");
  }
  repeats = 0;
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
  if (capturing) captured.emplace_back(text);
  if (level == Level::off) return;
  if (level == lastLevel && text == lastText) {
    ++repeats;
    return;
  }
  EndRepeats();
  lastLevel = level;
  lastText = text;
  Emit(level, text);
}

void Log::SetConsoleLevel(Level level) {
  consoleLevel = level;
}

Log::Level Log::ConsoleLevel() {
  return consoleLevel;
}

bool Log::OpenFile(const std::string& path) {
  CloseFile();
  file = std::fopen(path.c_str(), "a");
  if (!file) {
    Warn("log file cannot be opened: " + path);
    return false;
  }
  filePath = path;
  std::fseek(file, 0, SEEK_END);
  fileBytes = std::ftell(file);
  return true;
}

// The pending count is written while the file is still open. Forgetting the last line lets the
// same text be written in full to the next file.
void Log::CloseFile() {
  EndRepeats();
  lastText.clear();
  lastLevel = Level::off;
  if (file) std::fclose(file);
  file = nullptr;
}

void Log::Capture(bool on) {
  capturing = on;
  captured.clear();
}

const std::vector<std::string>& Log::Captured() {
  return captured;
}

bool Log::CapturedContains(std::string_view part) {
  for (const auto& line : captured) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace eng
