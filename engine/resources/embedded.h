// Content files compiled into the program (content/stages, texts, audio ...).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct EmbeddedFile {
  const char* path;  // below content/, e.g. "stages/a0.stage"
  const char* data;
  size_t size;
};

class Embedded {
 public:
  // The file's bytes, or nullptr when it is not embedded.
  static const EmbeddedFile* Find(std::string_view path);
  // Paths that start with `prefix`, in path order.
  static std::vector<std::string> List(std::string_view prefix);
};

}  // namespace eng
