#include "engine/core/log.h"

#include <cstdio>
#include <iostream>

namespace eng {

namespace {
Log::Level consoleLevel = Log::Level::info;
FILE* file = nullptr;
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
}  // namespace

void Log::Write(Level level, std::string_view text) {
  if (capturing) captured.emplace_back(text);
  if (level >= consoleLevel && level != Level::off) {
    std::cerr << "[" << LevelName(level) << "] " << text << "\n";
  }
  if (file && level >= Level::info) {
    std::fprintf(file, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    std::fflush(file);
  }
}

void Log::SetConsoleLevel(Level level) {
  consoleLevel = level;
}

bool Log::OpenFile(const std::string& path) {
  CloseFile();
  file = std::fopen(path.c_str(), "a");
  if (!file) Warn("log file cannot be opened: " + path);
  return file != nullptr;
}

void Log::CloseFile() {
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
