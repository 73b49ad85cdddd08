/*
 * Answers questions about stages from a fixed table and from data that stage files register at run
 * time. The row index in kStages is the stage id, and world, type and label are computed from it,
 * so inserting or moving a row changes all of these for the stages behind it. GetPuzzleInfo looks
 * up by id, while GetPuzzleCode looks up by puzzle code and merges table, quoted solutions and
 * registered files. The unlock checks compare the table with the progress in saveData.
 */
#include "stage/puzzleData.h"

#include <map>

#include "core/saveData.h"
#include "stage/demoPuzzleData.h"

namespace {

// A needClear of -1 opens the stage from the start, whatever needPerfect says. A needPerfect of -1
// alone sets no demand, since a count of 0 already exceeds it.
struct StageRow {
  const char* code;
  int needClear;
  int needPerfect;
  int targetStep;
};

// Stage id order. World, type, labels and keys follow from the id.
constexpr StageRow kStages[puzzleData::kStageCount] = {
    {"a0", -1, -1, 20},        {"a1", 1, -1, 20},          {"a2", 2, -1, 25},
    {"a3", 3, -1, 55},         {"a4", 4, -1, 60},          {"a5", 5, -1, 45},
    {"a6", 5, -1, 80},         {"a7", 5, -1, 70},          {"a8", 5, -1, 80},
    {"a10_EVENT", 7, 1, 100},  {"b0", 8, -1, 40},          {"b1", 8, -1, 40},
    {"b2", 8, -1, 55},         {"b3", 8, -1, 95},          {"b4", 8, -1, 65},
    {"b5", 11, -1, 30},        {"b6", 11, -1, 55},         {"b8", 11, -1, 85},
    {"b9", 11, -1, 85},        {"b10_EVENT", 15, 3, 95},   {"c0", 16, -1, 45},
    {"c1", 16, -1, 60},        {"c2", 16, -1, 60},         {"c3", 16, -1, 85},
    {"c4", 16, -1, 85},        {"c5", 21, -1, 25},         {"c6", 21, -1, 65},
    {"c7", 21, -1, 80},        {"c8", 21, -1, 120},        {"c10_EVENT", 25, 5, 70},
    {"d0", 26, -1, 50},        {"d1", 26, -1, 130},        {"d2", 26, -1, 90},
    {"d3", 26, -1, 120},       {"d4", 26, -1, 140},        {"d5", 31, -1, 50},
    {"d6", 31, -1, 90},        {"d7", 31, -1, 90},         {"d8", 31, -1, 120},
    {"d10_EVENT", 35, 7, 85},  {"e0", 36, -1, 105},        {"e11", 36, -1, 130},
    {"e2", 36, -1, 60},        {"e3", 36, -1, 85},         {"e14", 36, -1, 70},
    {"e5", 41, -1, 100},       {"e6", 41, -1, 140},        {"e7", 41, -1, 150},
    {"e8", 41, -1, 180},       {"e10_EVENT", 45, 10, 185}, {"f0", 46, -1, 70},
    {"f1", 46, -1, 80},        {"f2", 46, -1, 95},         {"f3", 46, -1, 170},
    {"f4", 46, -1, 165},       {"f5", 51, -1, 80},         {"f6", 51, -1, 135},
    {"f7", 51, -1, 130},       {"f8", 51, -1, 110},        {"f9_EVENT", 55, 15, 70},
    {"g0_2", 56, -1, 95},      {"g0", 56, -1, 80},         {"g1", 56, -1, 100},
    {"g2", 56, -1, 165},       {"g4", 56, -1, 170},        {"g5", 61, -1, 160},
    {"g6", 61, -1, 185},       {"g7", 61, -1, 150},        {"g8", 61, -1, 180},
    {"g9_EVENT", 65, 20, 145}, {"sp1", -1, -1, 125},       {"sp2", 71, -1, 220},
    {"sp3", 72, -1, 305},      {"sp4", 73, -1, 160},       {"sp0", 74, -1, 160},
};

// The solutions that belong to the catalogue itself; the rest come with the stage files.
const std::map<std::string, std::string> kQuotedSolutions = {
    {"a0", "mb,mb,mr,mr,mr,mr,mr,mr,mf,mf,mf,mf,mf,ml,mb,mb,mb,ml"},
    {"a2", "mf,mf,mf,mr,mr,cc,mr,mr,mr,mr,cc,mr,mr,mb,mb,mb,mb"},
    {"c5", "mf,mf,mr,mf,mf,mf,mf,mb,mb,mr,cc,mr,mf,mf,mr,mr,mr,mb,mr,mb,mb,mb,mr"},
};

// Keyed by puzzle code, which need not be in kStages. Being a local static, the map is ready even
// for a call made during static initialisation.
std::map<std::string, puzzleData::StageFileInfo>& StageFiles() {
  static std::map<std::string, puzzleData::StageFileInfo> files;
  return files;
}

int WorldOf(int stageID) {
  // Ten ids make a world, so id 23 is in world 2. The ids from 70 on all belong to world 7.
  return stageID < 70 ? stageID / 10 : 7;
}

bool IsEvent(int stageID) {
  // The last id of each ten is the event stage: 9, 19 and so on up to 69. The ids from 70 on have
  // none.
  return stageID < 70 && stageID % 10 == 9;
}

// Labels count from one and are padded to two digits: id 0 gives "01", id 9 gives "10". From 70
// the count restarts behind a star, so id 70 gives "★1".
std::string IDName(int stageID) {
  if (stageID >= 70) return "★" + std::to_string(stageID - 69);
  const int n = stageID + 1;
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

// Three names per world, in the order Japanese, English, Chinese, so a world's names start at
// three times its id: "Planet of Wetland" for world 2 is at 2 * 3 + 1 = 7.
const std::array<std::string, 24> puzzleData::planetName = {
    "星屑のプラネット", "Planet of Stardust",   "星屑之星",
    "森林のプラネット", "Planet of Forest",     "森林之星",
    "湿地のプラネット", "Planet of Wetland",    "湿地之星",
    "荒野のプラネット", "Planet of Wilderness", "荒野之星",
    "樹海のプラネット", "Planet of Woods",      "树海之星",
    "浜辺のプラネット", "Planet of Shore",      "海岸之星",
    "廃坑のプラネット", "Planet of Pit",        "废坑之星",
    "混沌のプラネット", "Planet of Chaos",      "混沌之星",
};

std::string puzzleData::GetPuzzleInfo(int stageID, int _code) {
  // Outside the table the world query still returns a number as text, while the other queries
  // return "null", which std::stoi would throw on. Callers that convert those must check the id
  // first, as IsStageUnlocked does.
  if (stageID < 0 || stageID >= kStageCount) return _code == getWorldID ? "-1" : "null";
  const StageRow& row = kStages[stageID];
  const int world = WorldOf(stageID);
  switch (_code) {
    case getWorldID:
      return std::to_string(world);
    case getType:
      return IsEvent(stageID) ? "event" : "puzzle";
    case getNeedClear:
      return std::to_string(row.needClear);
    case getNeedPerfect:
      return std::to_string(row.needPerfect);
    case getPuzzleCode:
      return row.code;
    case getPlayStory:
      return "null";
    case getName:
      return (IsEvent(stageID) ? "Event Puzzle " : "Puzzle ") + IDName(stageID);
    case getIDName:
      return IDName(stageID);
    case getBGdesign:
    case getBGM:
      // Background design and music share one key, "world2" for id 23.
      return "world" + std::to_string(world);
    default:
      return "null";
  }
}

int puzzleData::StageIDOf(const std::string& puzzleCode) {
  for (int i = 0; i < kStageCount; ++i) {
    if (puzzleCode == kStages[i].code) return i;
  }
  return -1;
}

std::string puzzleData::GetPuzzleCode(const std::string& puzzleCode, int codeType) {
  if (codeType < answerCode || codeType > stepCode) return "null";
  const int id = StageIDOf(puzzleCode);
  auto file = StageFiles().find(puzzleCode);
  const StageFileInfo* info = file == StageFiles().end() ? nullptr : &file->second;
  // Past this line the code is in the table, in a registered file or in both. The default case
  // depends on that when it reads info for an id of -1.
  if (id < 0 && !info) return "null";
  switch (codeType) {
    case answerCode: {
      // A registered answer goes before the quoted one, and an empty one counts as absent. With
      // neither, a known stage gives an empty string, not "null".
      if (info && !info->answerCode.empty()) return info->answerCode;
      auto quoted = kQuotedSolutions.find(puzzleCode);
      return quoted == kQuotedSolutions.end() ? "" : quoted->second;
    }
    // Here the catalogue goes first: for ids 0 to 4 a map from a registered file is ignored.
    case stageDemoMapCode:
      // Only the first five stages carry their preview map in the catalogue.
      if (id >= 0 && id <= 4) return demoPuzzleData::GetDemoStageMapCode(id);
      return info ? info->demoMapCode : "";
    default:
      // The table's step count also goes before the file's, which is used just for codes outside
      // the table.
      return std::to_string(id >= 0 ? kStages[id].targetStep : info->targetStep);
  }
}

bool puzzleData::IsOpenWorld(int _worldID) {
  // Entry n - 1 is the stage that opens world n: world 1 needs stage 9, the event of world 0, and
  // world 8 needs stage 74, the last row. World 0 has no entry and gives false.
  static constexpr int kOpeningStage[] = {9, 19, 29, 39, 49, 59, 69, 74};
  if (_worldID < 1 || _worldID > 8) return false;
  return saveData::saveData_isClear[kOpeningStage[_worldID - 1]];
}

bool puzzleData::IsStageUnlocked(int stageID) {
  if (stageID < 0 || stageID >= kStageCount) return false;
  const int needClear = std::stoi(GetPuzzleInfo(stageID, getNeedClear));
  const int needPerfect = std::stoi(GetPuzzleInfo(stageID, getNeedPerfect));
  // Tested before the counts, so ids 0 and 70 are open with no progress at all.
  if (needClear == -1) return true;
  // Both counts must be reached: id 19, "b10_EVENT", needs 15 clear points and 3 perfect points.
  return saveData::clearPoint >= needClear && saveData::perfectPoint >= needPerfect;
}

void puzzleData::RegisterStageFile(const std::string& puzzleCode, StageFileInfo info) {
  // Registering a code again replaces its earlier data as a whole.
  StageFiles()[puzzleCode] = std::move(info);
}

void puzzleData::ForgetStageFile(const std::string& puzzleCode) {
  // An unknown code is ignored. Afterwards a code from the table falls back to its catalogue
  // values, and GetPuzzleCode answers "null" for others.
  StageFiles().erase(puzzleCode);
}
