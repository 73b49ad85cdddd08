// Log lines with levels, to stderr and (once opened) to a log file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
 public:
  enum class Level { debug = 0, info = 1, warn = 2, error = 3, off = 4 };

  static void Debug(std::string_view text) { Write(Level::debug, text); }
  static void Info(std::string_view text) { Write(Level::info, text); }
  static void Warn(std::string_view text) { Write(Level::warn, text); }
  static void Error(std::string_view text) { Write(Level::error, text); }
  static void Write(Level level, std::string_view text);

  // Lines below this level are dropped from stderr (the file keeps info and up).
  static void SetConsoleLevel(Level level);
  // Appends to `path` from now on; false (and a warning) when it cannot be opened.
  static bool OpenFile(const std::string& path);
  static void CloseFile();

  // Tests read back what was logged.
  static void Capture(bool on);
  static const std::vector<std::string>& Captured();
  static bool CapturedContains(std::string_view part);
};

}  // namespace eng
