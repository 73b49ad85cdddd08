// The play-code format, written once: the action codes, how an attempt's
// actions are printed as they are recorded, and how a play code is read back
// and checked. The recorder (puzzleManager), the auto play
// (puzzleCharaManager), the headless player and the tools all go through it.
// docs/play-code.md describes the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/puzzleManager.h"

class playCode {
 public:
  struct Action {
    enum Kind { move, change, lever, handle, key };
    Kind kind = move;
    puzzleManager::vector direction = puzzleManager::forward;  // moves
    puzzleManager::colorType color = puzzleManager::none;      // lever, handle, key
    bool isPlus = false;                                       // handles

    bool operator==(const Action&) const = default;
  };

  // The first action a play code cannot be read at.
  struct Error {
    int index = 0;       // position of the action, counted from 0
    std::string action;  // its text as given (empty for an empty action)
    std::string Text() const;
  };

  // One action code ("mf", "hgrep", "kggr"); nothing for anything else,
  // the empty text included.
  static std::optional<Action> ParseAction(std::string_view text);
  // The actions of a play code, recorded ("mf,mr,") or stage-file form
  // ("mf,mr"); the empty text has none. False with the first empty or
  // unknown action named.
  static bool Parse(std::string_view code, std::vector<Action>& actions, Error* error = nullptr);
  // The same check without keeping the actions.
  static bool Validate(std::string_view code, Error* error = nullptr);
  static std::string Print(const Action& action);
  // The recorded form: every action followed by ",".
  static std::string Print(const std::vector<Action>& actions);

  // Recording spellings; a direction or colour outside the tables gives "",
  // which the recorder writes as an empty action.
  static std::string MoveCode(puzzleManager::vector direction);
  static std::string SwitchCode(puzzleManager::colorType color);
  static std::string HandleCode(puzzleManager::colorType color, bool isPlus);
  static std::string KeyCode(puzzleManager::colorType color);
};
