// The title and explanation of a tutorial page in each language, read from
// the embedded files "texts/tutorial_<id>.txt" (format: docs/tutorial-texts.md;
// the hint's captions, "texts/hint.txt", are in the same format).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/coreManager.h"

class tutorialText {
 public:
  struct Page {
    std::string title;
    std::vector<std::string> lines;
  };
  using Pages = std::array<Page, 3>;  // by coreManager::LanguageType

  // Every tutorial id, rules first, then the world events.
  static const std::vector<int>& AllIDs();
  // The page of `id` in `language`; an empty page (and one log line) when missing.
  static Page Get(int id, coreManager::LanguageType language);
  // An embedded file in this format; empty pages (and one log line) when it
  // is missing or broken.
  static Pages Load(const std::string& path);
  // Reads a file's text; false with the reason when a section is missing,
  // repeated, unknown or has no title.
  static bool Parse(std::string_view text, Pages& out, std::string* error = nullptr);
};
