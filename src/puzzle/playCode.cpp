/*
 * Converts between play-code text and Action values. Reading and printing share the same spelling
 * tables, whose positions are the enum values, so a printed action reads back as the same action.
 * Parse and Validate both walk the text with ForEachAction and test each piece with ParseAction;
 * Print builds its text from the spelling functions that the recorder can also call singly.
 * Nothing is kept between calls.
 */
#include "puzzle/playCode.h"

#include <array>

namespace {

using PM = puzzleManager;

// Spelling tables in colour order green .. purple (pointers: the constants
// are initialised at start-up, the addresses are fixed before that).
using Table = std::array<const std::string*, 7>;
// The position in each table is the colorType value. CodeOf and ColorIn cast between the two, so
// the order here must follow the enum.
const Table kSwitchCodes{&PM::actionCode_switchGimmick_green,  &PM::actionCode_switchGimmick_red,
                         &PM::actionCode_switchGimmick_blue,   &PM::actionCode_switchGimmick_yellow,
                         &PM::actionCode_switchGimmick_orange, &PM::actionCode_switchGimmick_pink,
                         &PM::actionCode_switchGimmick_purple};
const Table kHandleCodes{&PM::actionCode_handleGimmick_green,  &PM::actionCode_handleGimmick_red,
                         &PM::actionCode_handleGimmick_blue,   &PM::actionCode_handleGimmick_yellow,
                         &PM::actionCode_handleGimmick_orange, &PM::actionCode_handleGimmick_pink,
                         &PM::actionCode_handleGimmick_purple};
const Table kKeyCodes{&PM::actionCode_keyLockGimmick_green,  &PM::actionCode_keyLockGimmick_red,
                      &PM::actionCode_keyLockGimmick_blue,   &PM::actionCode_keyLockGimmick_yellow,
                      &PM::actionCode_keyLockGimmick_orange, &PM::actionCode_keyLockGimmick_pink,
                      &PM::actionCode_keyLockGimmick_purple};
// By puzzleManager::vector: forward, back, right, left.
const std::array<const std::string*, 4> kMoveCodes{
    &PM::actionCode_moveForward, &PM::actionCode_moveBack, &PM::actionCode_moveRight,
    &PM::actionCode_moveLeft};

std::string CodeOf(const Table& table, PM::colorType c) {
  const int i = static_cast<int>(c);
  // A value outside 0 to 6, such as a "no colour" value, gives the empty string instead of reading
  // past the table.
  return i >= 0 && i < 7 ? *table[i] : std::string();
}

std::optional<PM::colorType> ColorIn(const Table& table, std::string_view code) {
  for (int c = 0; c < 7; ++c) {
    if (code == *table[c]) return static_cast<PM::colorType>(c);
  }
  return std::nullopt;
}

// Calls `each(index, text)` for every action of the code; stops at the first
// false answer. The "," after the last action is optional.
template <class F>
bool ForEachAction(std::string_view code, F each) {
  int index = 0;
  size_t start = 0;
  // "mf,mr," yields "mf" at 0 and "mr" at 1, then start equals the size and the walk ends.
  // "mf,,mr" hands over an empty piece at index 1.
  while (start < code.size()) {
    size_t end = code.find(PM::playCodeSeparationWord, start);
    if (end == std::string_view::npos) end = code.size();
    if (!each(index++, code.substr(start, end - start))) return false;
    // Skips one character, so the separator has to be one character long. After a last action
    // without a separator this goes past the end and stops the loop.
    start = end + 1;
  }
  return true;
}

}  // namespace

std::string playCode::Error::Text() const {
  // The index counts from 0, so the first action is reported as action 0.
  if (action.empty()) return "action " + std::to_string(index) + " is empty";
  return "action " + std::to_string(index) + " \"" + action + "\" is not a play-code action";
}

std::optional<playCode::Action> playCode::ParseAction(std::string_view text) {
  Action a;
  for (int d = 0; d < 4; ++d) {
    if (text == *kMoveCodes[d]) {
      a.kind = Action::move;
      a.direction = static_cast<PM::vector>(d);
      return a;
    }
  }
  if (text == PM::actionCode_charaChange) {
    a.kind = Action::change;
    return a;
  }
  if (auto c = ColorIn(kSwitchCodes, text)) {
    a.kind = Action::lever;
    a.color = *c;
    return a;
  }
  if (auto c = ColorIn(kKeyCodes, text)) {
    a.kind = Action::key;
    a.color = *c;
    return a;
  }
  // A handle code is a four-character colour part and a one-character direction: "hgrep" splits
  // into "hgre" and "p".
  if (text.size() == 5) {
    const std::string_view suffix = text.substr(4);
    const bool plus = suffix == PM::actionCode_handleGimmick_rotatePlus;
    // Both parts must match; a known colour with an unknown direction falls through to the empty
    // result.
    if (auto c = ColorIn(kHandleCodes, text.substr(0, 4));
        c && (plus || suffix == PM::actionCode_handleGimmick_rotateMinus)) {
      a.kind = Action::handle;
      a.color = *c;
      a.isPlus = plus;
      return a;
    }
  }
  return std::nullopt;
}

bool playCode::Parse(std::string_view code, std::vector<Action>& actions, Error* error) {
  // Earlier contents are dropped even when parsing fails. After a failure the vector holds the
  // actions that came before the bad one.
  actions.clear();
  return ForEachAction(code, [&](int index, std::string_view text) {
    std::optional<Action> a = ParseAction(text);
    if (!a) {
      // error is written on failure alone, so a caller must look at the return value first.
      if (error) *error = {index, std::string(text)};
      return false;
    }
    actions.push_back(*a);
    return true;
  });
}

bool playCode::Validate(std::string_view code, Error* error) {
  return ForEachAction(code, [&](int index, std::string_view text) {
    if (ParseAction(text)) return true;
    if (error) *error = {index, std::string(text)};
    return false;
  });
}

std::string playCode::Print(const Action& a) {
  switch (a.kind) {
    case Action::move:
      return MoveCode(a.direction);
    case Action::change:
      return PM::actionCode_charaChange;
    case Action::lever:
      return SwitchCode(a.color);
    case Action::handle:
      return HandleCode(a.color, a.isPlus);
    case Action::key:
      return KeyCode(a.color);
  }
  // Reached for a kind outside the enum, which prints as empty text.
  return {};
}

std::string playCode::Print(const std::vector<Action>& actions) {
  std::string out;
  // The separator follows the last action too, so recorded pieces can simply be appended. An
  // action that prints as empty leaves a bare separator, which Parse then rejects.
  for (const Action& a : actions) out += Print(a) + PM::playCodeSeparationWord;
  return out;
}

std::string playCode::MoveCode(PM::vector direction) {
  const int d = static_cast<int>(direction);
  return d >= 0 && d < 4 ? *kMoveCodes[d] : std::string();
}

std::string playCode::SwitchCode(PM::colorType color) {
  return CodeOf(kSwitchCodes, color);
}

std::string playCode::HandleCode(PM::colorType color, bool isPlus) {
  const std::string code = CodeOf(kHandleCodes, color);
  // Without this, an unknown colour would be printed as a direction sign alone.
  if (code.empty()) return code;
  return code + (isPlus ? PM::actionCode_handleGimmick_rotatePlus
                        : PM::actionCode_handleGimmick_rotateMinus);
}

std::string playCode::KeyCode(PM::colorType color) {
  return CodeOf(kKeyCodes, color);
}
