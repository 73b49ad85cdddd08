/*
 * Turns a text with one section per language into headings, lines and gaps, and those into labels
 * for staffCreditsManager to roll. Build finds the embedded file, has Parse check all three
 * sections and return one of them, then makes a label for each item except the gaps, with a
 * spacing rate for each label in the same order. A missing or faulty file is logged and leaves the
 * canvas as it was.
 */
#include "movieCredits.h"

#include <algorithm>

#include "core/coreManager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/resources/embedded.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/text.h"
#include "story/staffCreditsManager.h"
#include "templates/ui/uiKit.h"

namespace movieCredits {

namespace {

constexpr float kLine = 46;        // canvas units per line
constexpr float kFirstStop = 3;    // the title holds this long
constexpr float kEndHold = 4;      // and the last line at the end
constexpr float kFadeRange = 470;  // items show within 0.8 of it from the centre
const char* const kLanguages[] = {"japanese", "english", "chinese"};

// Dropping '\r' lets files with Windows line ends parse the same. Only the end is trimmed, so
// leading spaces stay in the text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::vector<Item> Parse(std::string_view text, const std::string& language, std::string& error) {
  std::vector<std::vector<Item>> sections(3);
  std::vector<Item>* section = nullptr;
  int lineNo = 0;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    const std::string_view line = Trim(text.substr(0, eol));
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    ++lineNo;
    // A '#' opens a comment unless it starts "## " with the space, which is a heading. A heading
    // with no text has already lost its space in Trim, so it is skipped here too.
    if (!line.empty() && line.front() == '#' && line.substr(0, 3) != "## ") continue;
    if (!line.empty() && line.front() == '[') {
      section = nullptr;
      for (int i = 0; i < 3; ++i) {
        if (line == "[" + std::string(kLanguages[i]) + "]") section = &sections[size_t(i)];
      }
      if (!section) {
        error = "line " + std::to_string(lineNo) + ": unknown section " + std::string(line);
        return {};
      }
      continue;
    }
    if (!section) {
      if (line.empty()) continue;
      error = "line " + std::to_string(lineNo) + ": text before the first [language] section";
      return {};
    }
    if (line.empty()) {
      // A run of blank lines gives one gap, and blanks right after the section name give none. The
      // trailing gap is removed after the loop, so a section ends in a heading or a line.
      if (!section->empty() && section->back().kind != Item::Kind::gap) {
        section->push_back({Item::Kind::gap, ""});
      }
    } else if (line.substr(0, 3) == "## ") {
      section->push_back({Item::Kind::heading, std::string(line.substr(3))});
    } else {
      section->push_back({Item::Kind::line, std::string(line)});
    }
  }
  for (auto& s : sections) {
    if (!s.empty() && s.back().kind == Item::Kind::gap) s.pop_back();
  }
  // All three sections are checked whichever language was asked for, so a translation that is out
  // of step is reported in each of them. [japanese] comes first and is known to be filled before
  // the others are compared with it.
  for (int i = 0; i < 3; ++i) {
    const auto& s = sections[size_t(i)];
    auto kinds = [](const std::vector<Item>& items) {
      std::vector<Item::Kind> k;
      for (const Item& item : items) k.push_back(item.kind);
      return k;
    };
    if (s.empty()) {
      error = std::string("the [") + kLanguages[i] + "] section is missing or empty";
      return {};
    }
    if (kinds(s) != kinds(sections[0])) {
      error = std::string("the [") + kLanguages[i] +
              "] section does not have the same headings, lines and gaps as [japanese]";
      return {};
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (language == kLanguages[i]) return sections[size_t(i)];
  }
  error = "unknown language \"" + language + "\"";
  return {};
}

void Build(eng::Object* canvas, float seconds) {
  const eng::EmbeddedFile* file = eng::Embedded::Find(kPath);
  std::string error = file ? "" : "the file is missing";
  // The clamped value indexes kLanguages, so that array must keep the order of the language type's
  // values 0 to 2.
  const int language = std::clamp(static_cast<int>(coreManager::languageType()), 0, 2);
  std::vector<Item> items;
  if (file) items = Parse(std::string_view(file->data, file->size), kLanguages[language], error);
  if (items.empty()) {
    eng::Log::Error(std::string("movieCredits: ") + kPath + " " + error);
    return;
  }
  eng::Object* root = uiKit::Node("staffCreditsManager", canvas, {0.5f, 0.5f}, {540, 40});
  eng::Object* list = uiKit::Node("object", root, {0.5f, 0.5f}, {540, 40});
  auto* credits = root->AddComponent<staffCreditsManager>();
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.kind == Item::Kind::gap) continue;
    const bool heading = item.kind == Item::Kind::heading;
    const bool title = i == 0;
    eng::Text* text = uiKit::Label("item", list, item.text, {0.5f, 0.5f}, {500, kLine}, {0, 0},
                                   title     ? 64.0f
                                   : heading ? 22.0f
                                             : 28.0f,
                                   title || heading ? uiKit::kGold : uiKit::kWhite);
    text->wrap = false;
    text->object()->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
    // A gap has no label of its own; it adds 1.2 to the rate of the item above. A title, gap,
    // heading and line give the rates 9.2, 1 and 0.001, which sum to 10.201 and make moveRange
    // about 469 units.
    const bool gapBelow = i + 1 < items.size() && items[i + 1].kind == Item::Kind::gap;
    const bool last = i + 1 == items.size();
    // The title stands alone at first; the last line stops at the centre.
    credits->intervalRangeRate.push_back(last ? 0.001f
                                              : (title ? 8.0f : 1.0f) + (gapBelow ? 1.2f : 0.0f));
  }
  float sum = 0;
  for (float r : credits->intervalRangeRate) sum += r;
  credits->moveRange = sum * kLine;
  credits->firstStopTime = kFirstStop;
  // A 60 second movie leaves 53 for the roll. The floor of 1 keeps the time positive for movies
  // shorter than 8 seconds.
  credits->moveTime = std::max(1.0f, seconds - kFirstStop - kEndHold);
  credits->fadeRange = kFadeRange;
}

}  // namespace movieCredits
