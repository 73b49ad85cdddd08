/*
 * Turns script text into numbered turns, line by line, and stops at the first fault. Parse takes a
 * trimmed line as a turn header or as a "field = value" pair, and stores the pair in the current
 * turn once its name, language suffix, uniqueness and value have passed. The work goes into a
 * local script that is moved to the caller at the very end, so a failed parse leaves the caller's
 * script as it was.
 */
#include "story/storyScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <vector>

#include "core/utility.h"

namespace {

// The names Parse accepts; a field missing here is refused as unknown.
const std::set<std::string> kFields = {"trigger",         "triggerTime",
                                       "fadeColor",       "fadeTime",
                                       "messageType",     "messageName",
                                       "messageFaceIcon", "messageText",
                                       "messageSpeed",    "animationMotion",
                                       "emotion",         "targetCast",
                                       "castMoveToPos",   "moveSec",
                                       "lookAtPos",       "lookAtSec",
                                       "cameraMoveToPos", "cameraRotateToAngle",
                                       "cameraZoom",      "cameraTransitionTime",
                                       "cameraMotion",    "BGMtitle",
                                       "BGMaction",       "BGMactionSec"};
// The order is the language number: LanguageSuffix uses it as the index, and Parse expects all
// three.
const std::array<const char*, 3> kSuffixes = {"[ja]", "[en]", "[zh]"};

// Carriage returns count as blanks, so files with Windows line ends parse alike.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// The number must use up the whole string: "1.5" passes, "1.5s" and "" do not.
bool IsDecimal(const std::string& s) {
  float v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  return !s.empty() && ec == std::errc() && p == end;
}

// Every piece between `cut`s a decimal, and `count` of them (0: any).
bool IsDecimalList(const std::string& s, const std::string& cut, size_t count) {
  const std::vector<std::string> parts = utility::GetWord_FromText(s, cut);
  if (count && parts.size() != count) return false;
  return std::all_of(parts.begin(), parts.end(), IsDecimal);
}

// What is wrong with `value` for `field`, or "" when it is well-formed.
std::string Check(const std::string& field, const std::string& value) {
  // A field without a value must be left out of the turn, not written empty.
  if (value.empty()) return field + " has no value";
  if (field == "triggerTime" || field == "fadeTime" || field == "cameraZoom" ||
      field == "cameraTransitionTime" || field == "BGMactionSec") {
    if (!IsDecimal(value)) return field + " wants a decimal number, got \"" + value + "\"";
  } else if (field == "fadeColor") {
    bool ok = IsDecimalList(value, ",", 4);
    if (ok) {
      // The range is tested only once the four pieces are known to be decimals.
      for (float c : utility::GetFloatValue_FromCutText(value, ",")) ok = ok && c >= 0 && c <= 1;
    }
    if (!ok) return "fadeColor wants r,g,b,a (four decimals 0 to 1), got \"" + value + "\"";
  } else if (field == "cameraMoveToPos" || field == "cameraRotateToAngle") {
    if (!IsDecimalList(value, ",", 3)) return field + " wants x,y,z, got \"" + value + "\"";
  } else if (field == "castMoveToPos") {
    for (const std::string& point : utility::GetWord_FromText(value, ">")) {
      if (!IsDecimalList(point, ",", 4)) {
        return "castMoveToPos wants waypoints x,y,z,speed separated by \">\", got \"" + point +
               "\"";
      }
    }
  } else if (field == "messageType") {
    // "null" may be written out; storyManager then closes both windows.
    if (value != "会話" && value != "ナレーション" && value != "null") {
      return "messageType wants 会話, ナレーション or null, got \"" + value + "\"";
    }
  } else if (field == "BGMaction") {
    if (value != "play" && value != "fadeOut") {
      return "BGMaction wants play or fadeOut, got \"" + value + "\"";
    }
  }
  return "";
}

// "\n" in a value is a line break of the text.
std::string Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Only a backslash directly followed by n is replaced; any other backslash, also one at the
    // very end, stays in the text.
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

bool storyScript::IsField(const std::string& name) {
  return kFields.count(name) > 0;
}

bool storyScript::IsLanguageField(const std::string& name) {
  return name == "messageName" || name == "messageText";
}

const char* storyScript::LanguageSuffix(int languageType) {
  // Numbers outside the range fall to the nearest end: -1 gives [ja], 5 gives [zh].
  return kSuffixes[static_cast<size_t>(std::clamp(languageType, 0, 2))];
}

const storyScript::Turn* storyScript::Find(int turnID) const {
  auto it = turns.find(turnID);
  return it == turns.end() ? nullptr : &it->second;
}

bool storyScript::Parse(std::string_view text, storyScript& out, std::string& error) {
  storyScript script;
  Turn* turn = nullptr;
  int turnLine = 0;
  int lineNo = 0;
  // A turn that names one language of a text must name all three.
  auto checkLanguages = [&]() -> bool {
    // A turn is complete only when the next one starts or the text ends, so the check runs at
    // those two points and reports the line of the turn's header.
    if (!turn) return true;
    for (const char* field : {"messageName", "messageText"}) {
      int given = 0;
      // count is 0 or 1 per key, so the sum runs from 0 to 3; 1 or 2 means a language is missing.
      for (const char* suffix : kSuffixes) given += turn->count(std::string(field) + suffix);
      if (given != 0 && given != 3) {
        error = "line " + std::to_string(turnLine) + ": the turn gives " + field +
                " in only some of [ja], [en], [zh]";
        return false;
      }
    }
    return true;
  };
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    // On a last line without a line break eol is npos, and substr takes all that is left.
    const std::string_view raw = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
    // Counted before blank and comment lines are skipped, so error messages match the line in the
    // file.
    ++lineNo;
    const std::string_view line = Trim(raw);
    const std::string at = "line " + std::to_string(lineNo) + ": ";
    if (line.empty() || line.front() == '#') continue;
    // The space is part of the match: a bare "turn" falls through and is refused for having no
    // '='.
    if (line.substr(0, 5) == "turn ") {
      if (!checkLanguages()) return false;
      const std::string_view num = Trim(line.substr(5));
      int id = -1;
      auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), id);
      // Refuses trailing characters ("12a"), numbers too large for int, and negatives.
      if (ec != std::errc() || p != num.data() + num.size() || id < 0) {
        error = at + "a turn wants a number 0 or more, got \"" + std::string(num) + "\"";
        return false;
      }
      // The map is sorted, so its last key is the highest so far. After turn 7, both 5 and a
      // second 7 are refused, while a gap such as 7 to 10 is allowed.
      if (!script.turns.empty() && id <= script.turns.rbegin()->first) {
        error = at + "turn " + std::to_string(id) + " does not come after turn " +
                std::to_string(script.turns.rbegin()->first);
        return false;
      }
      // The entry exists from here on, even if no field follows. Later inserts do not move map
      // entries, so the pointer stays valid.
      turn = &script.turns[id];
      turnLine = lineNo;
      continue;
    }
    // The first '=' divides the line; later ones belong to the value.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      error = at + "expected \"turn N\" or \"field = value\", got \"" + std::string(line) + "\"";
      return false;
    }
    std::string key(Trim(line.substr(0, eq)));
    // Trimmed before unescaping, so a line break written at either end of the value is kept.
    const std::string value = Unescape(Trim(line.substr(eq + 1)));
    if (!turn) {
      error = at + "\"" + key + "\" comes before the first turn";
      return false;
    }
    // The key keeps its suffix and is what gets stored; the field is the bare name used for the
    // checks, as in "messageText[ja]" and "messageText".
    std::string field = key;
    const size_t bracket = key.find('[');
    if (bracket != std::string::npos) field = key.substr(0, bracket);
    if (!IsField(field)) {
      error = at + "unknown field \"" + field + "\"";
      return false;
    }
    const bool languageKey =
        bracket != std::string::npos &&
        std::find(kSuffixes.begin(), kSuffixes.end(), key.substr(bracket)) != kSuffixes.end();
    // Refuses a text without a known language, such as "messageText" or "messageText[fr]", and a
    // plain field with one, such as "emotion[ja]".
    if (IsLanguageField(field) != languageKey) {
      error = at + (IsLanguageField(field)
                        ? field + " wants a language: " + field + "[ja], [en] or [zh]"
                        : "\"" + key + "\" takes no language");
      return false;
    }
    // Compared with the suffix, so the three languages of one text do not clash.
    if (turn->count(key)) {
      error = at + "\"" + key + "\" is given twice in the turn";
      return false;
    }
    const std::string fault = Check(field, value);
    if (!fault.empty()) {
      error = at + fault;
      return false;
    }
    (*turn)[key] = value;
  }
  if (!checkLanguages()) return false;
  out = std::move(script);
  return true;
}
