// Log lines with an ISO-8601 time and a level, to stderr and (once opened) to
// a log file that is rotated at kMaxFileBytes (two old files kept, ".1" and
// ".2"). A line that repeats the one before it is counted, not written again,
// so a failure met every frame is one line.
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

  static constexpr long kMaxFileBytes = 1024 * 1024;

  // Lines below this level are dropped from stderr (the file keeps info and up).
  static void SetConsoleLevel(Level level);
  static Level ConsoleLevel();
  // Appends to `path` from now on; false (and a warning) when it cannot be opened.
  static bool OpenFile(const std::string& path);
  static void CloseFile();

  // Tests read back what was logged.
  static void Capture(bool on);
  static const std::vector<std::string>& Captured();
  static bool CapturedContains(std::string_view part);
};

}  // namespace eng
