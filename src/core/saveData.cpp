/*
 * Moves saved state between the preferences store, the static arrays here and the static settings
 * of coreManager. Load copies the per-stage and per-world flags from the store into the arrays,
 * and ReloadSumPoint then counts from those arrays, so it has to run after Load. The getters skip
 * the arrays and read the store directly, so they work before Load. Most savers only write a key,
 * while those for clears and shown animations also update the matching array.
 */
#include "core/saveData.h"

#include <algorithm>
#include <cstdio>

#include "core/coreManager.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/prefs/prefs.h"
#include "ui/select/stageSelectManager.h"

using eng::Prefs;

namespace {

// Joins without a separator: "saveData_isClear" and 12 give "saveData_isClear12". A value saved
// through this form is not found through UnderscoreKey, so each stem has to keep to one of the
// two.
std::string Key(const std::string& stem, int id) {
  return stem + std::to_string(id);
}
// "saveData_recordCount" and 3 give "saveData_recordCount_3". Tutorials, records and record
// counters use this form.
std::string UnderscoreKey(const std::string& stem, int id) {
  return stem + "_" + std::to_string(id);
}

// Only an exact 1 is true; 0, 2 or a negative number all read as false.
bool IsOne(const std::string& key) {
  return Prefs::GetInt(key) == 1;
}
void SetFlag(const std::string& key, bool value) {
  Prefs::SetInt(key, value ? 1 : 0);
}

// The arrays have fixed sizes; an id outside them is refused before anything is written.
bool InRange(int id, int length, const char* operation) {
  // With a length of 200, ids 0 to 199 pass, while -1 and 200 are logged and refused.
  if (id >= 0 && id < length) return true;
  eng::Log::Error(std::string("saveData.") + operation + ": id " + std::to_string(id) +
                  " outside 0 to " + std::to_string(length - 1) + ", nothing saved");
  return false;
}

// Both ends are included, and the scan stops at the first zero. A stored 2 counts as set here
// although IsOne would call it false.
bool AllNonZero(const std::string& stem, int start, int goal) {
  for (int id = start; id <= goal; ++id) {
    if (Prefs::GetInt(Key(stem, id)) == 0) return false;
  }
  return true;
}

// "2024/3/5  09:07:02": date without leading zeros, two spaces, time with them.
std::string RecordTimeText(const eng::LocalDateTime& t) {
  // An ordinary date needs about 20 characters; snprintf cuts longer output to the buffer and
  // still terminates it.
  char text[64];
  std::snprintf(text, sizeof text, "%d/%d/%d  %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

// Without leading zeros the text is good for testing equality but not for ordering: "2024/10/1"
// sorts before "2024/9/1".
std::string LoginDateText(const eng::LocalDateTime& t) {
  return std::to_string(t.year) + "/" + std::to_string(t.month) + "/" + std::to_string(t.day);
}

}  // namespace

// Overwrites every array element, including those set since the last call. The two totals are left
// alone, so ReloadSumPoint has to follow for them to match.
void saveData::Load() {
  for (int id = 0; id < kStageLength; ++id) {
    saveData_isClear[id] = IsOne(Key(SAVE_DATA_CODE_isClear, id));
    saveData_isPerfect[id] = IsOne(Key(SAVE_DATA_CODE_isPerfect, id));
    saveData_isPlayGetAnimation_clear[id] = IsOne(Key(SAVE_DATA_CODE_isPlayGetAnimation_clear, id));
    saveData_isPlayGetAnimation_perfect[id] =
        IsOne(Key(SAVE_DATA_CODE_isPlayGetAnimation_perfect, id));
    saveData_isPlayLockOpenAnimation[id] = IsOne(Key(SAVE_DATA_CODE_isPlayLockOpenAnimation, id));
  }
  for (int id = 0; id < kWorldLength; ++id) {
    saveData_isOpenLockWorld[id] = IsOne(Key(SAVE_DATA_CODE_isOpenLockWorld, id));
  }
}

// A perfect counts in both totals, even if its clear flag is missing: with stage 0 cleared and
// stage 1 perfect, clearPoint is 2 and perfectPoint 1. Starting from zero keeps repeated calls
// from adding up.
void saveData::ReloadSumPoint() {
  clearPoint = 0;
  perfectPoint = 0;
  for (int id = 0; id < kStageLength; ++id) {
    if (saveData_isClear[id] || saveData_isPerfect[id]) ++clearPoint;
    if (saveData_isPerfect[id]) ++perfectPoint;
  }
}

// Flags are only ever raised here: saving a plain clear on a stage that is already perfect leaves
// the perfect flag set. The totals do not change until ReloadSumPoint runs again.
void saveData::Save_StageClear(int _stageID, ClearType _type) {
  if (_type != clear && _type != perfect) return;
  if (!InRange(_stageID, kStageLength, "Save_StageClear")) return;
  if (_type == perfect) {
    saveData_isPerfect[_stageID] = true;
    Prefs::SetInt(Key(SAVE_DATA_CODE_isPerfect, _stageID), 1);
  }
  // A perfect is a clear too.
  saveData_isClear[_stageID] = true;
  Prefs::SetInt(Key(SAVE_DATA_CODE_isClear, _stageID), 1);
}

// Asks the store rather than saveData_isClear, so a clear saved a moment ago is seen whether or
// not Load has run.
bool saveData::Get_isStageClear(int _stageID) {
  return IsOne(Key(SAVE_DATA_CODE_isClear, _stageID));
}

bool saveData::Get_isStageClear_range(int start, int goal) {
  return AllNonZero(SAVE_DATA_CODE_isClear, start, goal);
}

bool saveData::Get_isStagePerfect_range(int start, int goal) {
  return AllNonZero(SAVE_DATA_CODE_isPerfect, start, goal);
}

// Unlike Save_StageClear, the two types are independent here: marking the perfect animation as
// played does not mark the clear animation.
void saveData::Save_PlayGetAnimation(int _stageID, ClearType _type) {
  if (_type != clear && _type != perfect) return;
  if (!InRange(_stageID, kStageLength, "Save_PlayGetAnimation")) return;
  if (_type == clear) {
    saveData_isPlayGetAnimation_clear[_stageID] = true;
    Prefs::SetInt(Key(SAVE_DATA_CODE_isPlayGetAnimation_clear, _stageID), 1);
  } else {
    saveData_isPlayGetAnimation_perfect[_stageID] = true;
    Prefs::SetInt(Key(SAVE_DATA_CODE_isPlayGetAnimation_perfect, _stageID), 1);
  }
}

void saveData::Save_PlayLockOpenAnimation(int _stageID, bool isPlay) {
  // The check comes before both writes, so a refused id changes neither the store nor the array.
  if (!InRange(_stageID, kStageLength, "Save_PlayLockOpenAnimation")) return;
  SetFlag(Key(SAVE_DATA_CODE_isPlayLockOpenAnimation, _stageID), isPlay);
  // Memory follows the store, so the next Load reads what is already shown.
  saveData_isPlayLockOpenAnimation[_stageID] = isPlay;
}

void saveData::Save_isOpenLockWorld(int _worldID, bool isOpen) {
  SetFlag(Key(SAVE_DATA_CODE_isOpenLockWorld, _worldID), isOpen);
}

void saveData::Save_isLookMovie(const std::string& movieName, bool isLook) {
  // A new movie key has to be added to this list, or saving it is refused below. Comparison is by
  // the key's text, not by the constant's name. Holding pointers avoids copying ten strings per
  // call.
  const std::string* movies[] = {
      &SAVE_DATA_CODE_isLookMovie0_Opening,
      &SAVE_DATA_CODE_isLookMovie1_encountGirl,
      &SAVE_DATA_CODE_isLookMovie2_NextPlanet,
      &SAVE_DATA_CODE_isLookMovie3_BubbleChallenge,
      &SAVE_DATA_CODE_isLookMovie4_goToComet,
      &SAVE_DATA_CODE_isLookMovie5_starGirlPiece,
      &SAVE_DATA_CODE_isLookMovie6_starPieceGoToComet,
      &SAVE_DATA_CODE_isLookMovie7_staffCredits,
      &SAVE_DATA_CODE_isLookMovie8_epilogue,
      &SAVE_DATA_CODE_isLookMovie9_happyEnd,
  };
  // The name is the key itself; anything else would overwrite an unrelated key.
  if (std::none_of(std::begin(movies), std::end(movies),
                   [&](const std::string* m) { return *m == movieName; })) {
    eng::Log::Error("saveData.Save_isLookMovie: \"" + movieName + "\" is not a movie key");
    return;
  }
  SetFlag(movieName, isLook);
}

// Reading cannot damage another key, so the name is not compared with the list as it is when
// saving.
bool saveData::Get_isLookMovie(const std::string& movieName) {
  return IsOne(movieName);
}

void saveData::Save_isLookTutorial(int tutorialID, bool isLook) {
  SetFlag(UnderscoreKey(SAVE_DATA_CODE_isLookTutorial, tutorialID), isLook);
}

bool saveData::Get_isLookTutorial(int tutorialID) {
  return IsOne(UnderscoreKey(SAVE_DATA_CODE_isLookTutorial, tutorialID));
}

// The parameter isLook hides the enumerator of the same name, which is why the second comparison
// spells out saveData::isLook. For isGet the flag and the time are written together, whatever
// value the flag takes, so a repeated call replaces the earlier time.
void saveData::Save_RecordDate(RecordDateType recordDateType, int recordID, bool isLook) {
  if (recordDateType == isGet) {
    SetFlag(UnderscoreKey(SAVE_DATA_CODE_isGetRecord, recordID), isLook);
    Prefs::SetString(UnderscoreKey(SAVE_DATA_CODE_GetRecordTime, recordID),
                     RecordTimeText(eng::Clock::Now()));
  } else if (recordDateType == saveData::isLook) {
    SetFlag(UnderscoreKey(SAVE_DATA_CODE_isLookRecord, recordID), isLook);
  }
}

// No parameter hides the enumerator here, so isLook means the record type. A type outside the enum
// gives false.
bool saveData::Get_RecordData(RecordDateType recordDateType, int recordID) {
  if (recordDateType == isGet) return IsOne(UnderscoreKey(SAVE_DATA_CODE_isGetRecord, recordID));
  if (recordDateType == isLook) return IsOne(UnderscoreKey(SAVE_DATA_CODE_isLookRecord, recordID));
  return false;
}

std::string saveData::Get_RecordDataTime(int recordID) {
  return Prefs::GetString(UnderscoreKey(SAVE_DATA_CODE_GetRecordTime, recordID));
}

// Writes each counter under its own key, from _0 upwards. Counts changed in coreManager are not
// stored until this is called.
void saveData::Save_CountRecord() {
  for (int i = 0; i < coreManager::kRecordCountLength; ++i) {
    Prefs::SetInt(UnderscoreKey(SAVE_DATA_CODE_recordCount, i), coreManager::recordCounts[i]);
  }
}

// Replaces the counters in memory, so counts not yet passed to Save_CountRecord are lost.
void saveData::Load_CountRecord() {
  for (int i = 0; i < coreManager::kRecordCountLength; ++i) {
    coreManager::recordCounts[i] = Prefs::GetInt(UnderscoreKey(SAVE_DATA_CODE_recordCount, i));
  }
}

void saveData::Save_PlusUndoCount() {
  const int n = Prefs::GetInt(SAVE_DATA_CODE_undoCount);
  // A stored 999998 becomes 999999, and from then on nothing is written.
  if (n < SAVE_DATA_MAXVALUE_recordCount) Prefs::SetInt(SAVE_DATA_CODE_undoCount, n + 1);
}

int saveData::Get_UndoCount() {
  return Prefs::GetInt(SAVE_DATA_CODE_undoCount);
}

// Sets only the hint marker; the stage's clear flag has to be saved separately through
// Save_StageClear.
void saveData::Save_HintClear(int stageID) {
  Prefs::SetInt(Key(SAVE_DATA_CODE_isHintClear, stageID), 1);
}

bool saveData::Get_isHintClear(int stageID) {
  return Prefs::GetInt(Key(SAVE_DATA_CODE_isHintClear, stageID)) == 1;
}

void saveData::Save_ReplaySpeed(int speed) {
  Prefs::SetInt(SAVE_DATA_CODE_replaySpeed, speed);
}

int saveData::Get_ReplaySpeed() {
  return Prefs::GetInt(SAVE_DATA_CODE_replaySpeed);
}

// Overwrites the previous date, so a caller that wants to know whether the day has changed has to
// read Get_LoginTime first. The day count is not touched.
void saveData::Save_LoginTime() {
  Prefs::SetString(SAVE_DATA_CODE_loginTime, LoginDateText(eng::Clock::Now()));
}

std::string saveData::Get_LoginTime() {
  return Prefs::GetString(SAVE_DATA_CODE_loginTime);
}

void saveData::Save_LoginDayCount(int count) {
  Prefs::SetInt(SAVE_DATA_CODE_loginDayCount, count);
}

int saveData::Get_LoginDayCount() {
  return Prefs::GetInt(SAVE_DATA_CODE_loginDayCount);
}

// The language is stored as 0, 1 or 2 rather than as the enum's own value, and
// Load_OptionCondition must map the same numbers back.
void saveData::Save_OptionCondition() {
  int language = 0;  // japanese and _none alike
  if (coreManager::languageType() == coreManager::chinese) language = 2;
  if (coreManager::languageType() == coreManager::english) language = 1;
  Prefs::SetInt(SAVE_DATA_CODE_languageID, language);
  SetFlag(SAVE_DATA_CODE_isLeftyHand, coreManager::isLeftyHand());
  // Only the choice of 30 is kept: any other frame rate is stored as 0 and comes back as 60.
  SetFlag(SAVE_DATA_CODE_isEcoMode, coreManager::targetFPS() == 30);
  SetFlag(SAVE_DATA_CODE_isMute, coreManager::isMute());
  Prefs::SetInt(SAVE_DATA_CODE_musicVolume, coreManager::musicVolume());
  Prefs::SetInt(SAVE_DATA_CODE_effectsVolume, coreManager::effectsVolume());
}

// Applies each option through coreManager's Change functions, so the options in use are replaced
// by the stored ones. Changes not yet saved with Save_OptionCondition are lost.
void saveData::Load_OptionCondition() {
  switch (Prefs::GetInt(SAVE_DATA_CODE_languageID)) {
    case 2:
      coreManager::ChangeLanguageType(coreManager::chinese);
      break;
    case 1:
      coreManager::ChangeLanguageType(coreManager::english);
      break;
    case 0:
      coreManager::ChangeLanguageType(coreManager::japanese);
      break;
    default:
      break;  // a corrupt value keeps the language in use
  }
  coreManager::ChangeIsLeftyHand(IsOne(SAVE_DATA_CODE_isLeftyHand));
  coreManager::ChangeTargetFPS(IsOne(SAVE_DATA_CODE_isEcoMode) ? 30 : 60);
  coreManager::ChangeIsMute(IsOne(SAVE_DATA_CODE_isMute));
  // The fallback of 100 applies only when the key is absent; a stored 0 stays silent.
  coreManager::ChangeMusicVolume(Prefs::GetInt(SAVE_DATA_CODE_musicVolume, 100));
  coreManager::ChangeEffectsVolume(Prefs::GetInt(SAVE_DATA_CODE_effectsVolume, 100));
}

// Score and play code are written as a pair under the same stage id, so that the code belongs to
// the score stored beside it.
void saveData::Save_HighScore_And_PlayCode(int stageID, int score, const std::string& playCode) {
  Prefs::SetInt(Key(SAVE_DATA_CODE_highScore, stageID), score);
  Prefs::SetString(Key(SAVE_DATA_CODE_highScorePlayCode, stageID), playCode);
}

int saveData::Get_HighScore(int stageID) {
  return Prefs::GetInt(Key(SAVE_DATA_CODE_highScore, stageID));
}

std::string saveData::Get_HighScorePlayCode(int stageID) {
  return Prefs::GetString(Key(SAVE_DATA_CODE_highScorePlayCode, stageID));
}

// Emptying the store does not update the arrays or totals; Load followed by ReloadSumPoint brings
// them into line.
void saveData::DeleteAllSaveData() {
  Prefs::DeleteAll();
  coreManager::ChangeStageID_direct(0);
  coreManager::ChangeWorldID_direct(0);
  coreManager::ChangeViewWorldID_direct(0);
  stageSelectManager::Change_FisrtStageSelectMenuType(stageSelectManager::puzzle);
}

// Clears only the memory of this class; the store and coreManager keep their values.
void saveData::ResetForTests() {
  // These five arrays have the same length and so the same type, which lets one loop clear them
  // through pointers. The world array is shorter and needs its own line.
  for (auto* flags : {&saveData_isClear, &saveData_isPerfect, &saveData_isPlayGetAnimation_clear,
                      &saveData_isPlayGetAnimation_perfect, &saveData_isPlayLockOpenAnimation}) {
    flags->fill(false);
  }
  saveData_isOpenLockWorld.fill(false);
  clearPoint = 0;
  perfectPoint = 0;
}
