// The compiled-in stage catalogue: for every stage id its puzzle code, kind,
// labels, world, unlock thresholds and background; for every puzzle code its
// target steps and solution play code; the planet names.
#pragma once

#include <array>
#include <string>

class puzzleData {
 public:
  enum GetType_PuzzleSelectCode {
    getWorldID = 0,
    getType = 1,
    getNeedClear = 2,
    getNeedPerfect = 3,
    getPuzzleCode = 4,
    getPlayStory = 5,
    getName = 6,
    getIDName = 7,
    getBGdesign = 8,
    getBGM = 9,
  };
  enum CodeType { answerCode = 0, stageDemoMapCode = 1, stepCode = 2 };

  static constexpr int kStageCount = 75;
  static constexpr int kWorldCount = 8;

  // Index: world id * 3 + language (Japanese, English, Chinese).
  static const std::array<std::string, 24> planetName;

  static std::string GetPuzzleInfo(int stageID, int _code);
  static std::string GetPuzzleCode(const std::string& puzzleCode, int codeType);
  static bool IsOpenWorld(int _worldID);
  // The stage select's unlock rule: need clear "-1", or enough clears and perfects.
  static bool IsStageUnlocked(int stageID);
  // Stage id of a puzzle code, -1 when it is not in the table.
  static int StageIDOf(const std::string& puzzleCode);

  // What a loaded stage file knows about its code: its built-in solution, its
  // target steps (used only for codes outside the table, such as test fixtures)
  // and its preview-map code.
  struct StageFileInfo {
    std::string answerCode;
    int targetStep = 0;
    std::string demoMapCode;
  };
  static void RegisterStageFile(const std::string& puzzleCode, StageFileInfo info);
  static void ForgetStageFile(const std::string& puzzleCode);
};
