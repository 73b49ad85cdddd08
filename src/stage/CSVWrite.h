// Appends text lines to a CSV file, creating the file and its folder.
#pragma once

#include <string>
#include <vector>

class CSVWrite {
 public:
  // One line per entry, flushed and closed; false with the reason when the
  // file cannot be written.
  static bool LogSave(const std::vector<std::string>& x, const std::string& path,
                      std::string* error = nullptr);
};
