/*
 * Serves tutorial pages by id and language from embedded text files that hold three language
 * sections each. Load finds a file and has Parse split it into pages; Get keeps the result per id.
 * Empty pages from a failed load are kept as well, so a bad file is neither read nor logged again
 * by Get.
 */
#include "ui/puzzle/tutorialText.h"

#include <map>

#include "engine/core/log.h"
#include "engine/resources/embedded.h"

namespace {

// The whole line must match: a trailing space makes the section unknown, and Parse then fails.
int SectionOf(std::string_view line) {
  if (line == "[japanese]") return coreManager::japanese;
  if (line == "[english]") return coreManager::english;
  if (line == "[chinese]") return coreManager::chinese;
  return -1;
}

}  // namespace

const std::vector<int>& tutorialText::AllIDs() {
  static const std::vector<int> ids = [] {
    std::vector<int> v;
    for (int id = 0; id <= 15; ++id) v.push_back(id);
    for (int id = 100; id <= 106; ++id) v.push_back(id);
    return v;
  }();
  return ids;
}

bool tutorialText::Parse(std::string_view text, Pages& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  out = {};
  std::array<bool, 3> seen{};
  int section = -1;
  size_t pos = 0;
  int lineNo = 0;
  // Running up to and including the size lets a final newline yield one more empty line, which is
  // skipped; pos then passes the size and the loop ends.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    // Removes the rest of a Windows line ending, which would otherwise spoil the section match.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      section = SectionOf(line);
      if (section < 0)
        return fail("line " + std::to_string(lineNo) + ": unknown section " + std::string(line));
      if (seen[section])
        return fail("line " + std::to_string(lineNo) + ": " + std::string(line) + " appears twice");
      seen[section] = true;
      continue;
    }
    if (section < 0)
      return fail("line " + std::to_string(lineNo) + ": text before the first section");
    Page& page = out[section];
    // The first text line of a section becomes its title, the others its body.
    if (page.title.empty()) {
      page.title = line;
    } else {
      page.lines.emplace_back(line);
    }
  }
  static const char* kNames[] = {"[japanese]", "[english]", "[chinese]"};
  for (int i = 0; i < 3; ++i) {
    if (!seen[i]) return fail(std::string("no ") + kNames[i] + " section");
    if (out[i].title.empty() || out[i].lines.empty()) {
      return fail(std::string(kNames[i]) + " needs a title and at least one line");
    }
  }
  return true;
}

tutorialText::Pages tutorialText::Load(const std::string& path) {
  Pages pages;
  const eng::EmbeddedFile* f = eng::Embedded::Find(path);
  std::string error = "not embedded";
  if (!f || !Parse(std::string_view(f->data, f->size), pages, &error)) {
    eng::Log::Error(path + ": " + error);
    // Parse may have filled some sections before it failed; a half-read file must not show
    // through.
    pages = {};
  }
  return pages;
}

tutorialText::Page tutorialText::Get(int id, coreManager::LanguageType language) {
  static std::map<int, Pages> cache;
  auto it = cache.find(id);
  if (it == cache.end()) {
    it = cache.emplace(id, Load("texts/tutorial_" + std::to_string(id) + ".txt")).first;
  }
  // A language outside the range falls back to Japanese, which keeps the index inside the array.
  const int index = language >= coreManager::japanese && language <= coreManager::chinese
                        ? language
                        : coreManager::japanese;
  return it->second[index];
}
