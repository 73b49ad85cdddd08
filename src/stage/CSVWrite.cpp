/*
 * Appends lines to a file, creating missing parent folders first and keeping what the file already
 * holds.
 */
#include "stage/CSVWrite.h"

#include <filesystem>
#include <fstream>

bool CSVWrite::LogSave(const std::vector<std::string>& x, const std::string& path,
                       std::string* error) {
  const std::filesystem::path file(path);
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (!out) {
    if (error) *error = "cannot open " + path + " for writing";
    return false;
  }
  for (const std::string& line : x) out << line << '\n';
  // Flushed before the test, so a failure of buffered output is still reported to the caller.
  out.flush();
  if (!out) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}
