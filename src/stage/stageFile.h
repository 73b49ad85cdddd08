// Reads stage files (docs/stage-format.md) and registers each as the layout
// template "stage/stage_" + puzzle code, with its catalogue answers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/stageLayout.h"

class stageFile {
 public:
  struct Error {
    std::string file;
    int line = 0;  // 0: the whole file
    std::string fault;
    // "file:line: fault"
    std::string Text() const;
  };

  // Parses `text`; false with every fault found when the file is broken.
  static bool Parse(const std::string& fileName, std::string_view text, stageLayout& out,
                    std::vector<Error>& errors);
  // Parses and checks against the catalogue (target of catalogue codes).
  static bool Lint(const std::string& fileName, std::string_view text, std::vector<Error>& errors);

  // Registers the template and the catalogue answers of a parsed layout.
  static void Register(std::shared_ptr<const stageLayout> layout);
  // Reads, parses and registers a file on disk (fixtures, --layout).
  static bool RegisterFile(const std::string& path, std::vector<Error>& errors,
                           std::string* puzzleCode = nullptr);
  // Every content/stages/*.stage compiled into the program; safe to call again.
  static void RegisterEmbeddedStages();

  static std::string TemplatePath(const std::string& puzzleCode) {
    return "stage/stage_" + puzzleCode;
  }
};
