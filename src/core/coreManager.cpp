/*
 * Keeps the stage and world numbers in step, forwards frame rate and language choices to the
 * engine, and accumulates the record counters. Both stage setters go through SetWorldIDOnStageID,
 * while the view world is left alone. All state is static and shared by the whole process.
 */
#include "core/coreManager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/font.h"

void coreManager::ChangeStageID_direct(int _stageID) {
  stageID_ = _stageID;
  SetWorldIDOnStageID();
}

void coreManager::ChangeStageID_plus(int _plusStageID) {
  stageID_ += _plusStageID;
  SetWorldIDOnStageID();
}

void coreManager::SetWorldIDOnStageID() {
  for (int i = 0; i <= 9; ++i) {
    // Stage 37 gives world 3. A stage of 100 or more matches no i, so the previous world stays.
    if (i == stageID_ / 10) worldID_ = i;
  }
}

int coreManager::GetWorldID_FromStageID(int _stageID) {
  const int w = _stageID / 10;
  return w >= 0 && w <= 9 ? w : -1;
}

void coreManager::ChangeTargetFPS(int value) {
  targetFPS_ = value;
  eng::Time::SetVSyncCount(0);
  eng::Time::SetTargetFrameRate(value);
}

float coreManager::GetAspectRate() {
  const float ratio =
      static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
  return -0.6666667f / ratio + 1.0f;
}

void coreManager::PlusRecordCount(RecordCountType type, int plusValue) {
  if (!isRecordCount_) return;
  int& c = recordCounts[type];
  if (c > 99999) c = 99999;
  c += plusValue;
  // Only added seconds carry over; minutes or hours added directly stop here.
  if (type != puzzleCount_playTime_sec) return;
  int& sec = recordCounts[puzzleCount_playTime_sec];
  int& min = recordCounts[puzzleCount_playTime_min];
  if (sec >= 60) {
    sec = 0;
    min += 1;
  }
  // Tested after the seconds carry, so one call can roll 59 min 59 s into the next hour.
  if (min >= 60) {
    min = 0;
    recordCounts[puzzleCount_playTime_hour] += 1;
  }
}

void coreManager::ResetForTests() {
  stageID_ = worldID_ = viewWorldID_ = 0;
  isDebug_ = isDebug_AutoPlayDebug_ = isLeftyHand_ = false;
  targetFPS_ = 60;
  isMute_ = isPlayHighScoreReplay_ = isRecordCount_ = false;
  musicVolume_ = effectsVolume_ = 100;
  // Goes through the setter so that the engine's font language is reset too.
  ChangeLanguageType(japanese);
  isFirstPlayMovie_staffRoll = isFirstPlayMovie_epilogue = false;
  jumpScene_From.clear();
  jumpScene_To.clear();
  gimmickCountStartLength = 9;
  recordCounts.fill(0);
}

void coreManager::ChangeLanguageType(LanguageType _languageType) {
  languageType_ = _languageType;
  // Any value other than chinese or english, _none included, selects the Japanese font.
  eng::Font::SetLanguage(_languageType == chinese ? "zh" : _languageType == english ? "en" : "ja");
}

void coreManager::ChangeMusicVolume(int percent) {
  musicVolume_ = std::clamp(percent, 0, 100);
}

void coreManager::ChangeEffectsVolume(int percent) {
  effectsVolume_ = std::clamp(percent, 0, 100);
}
