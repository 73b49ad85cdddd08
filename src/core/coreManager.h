// The run's global state that outlives every scene: current stage and world,
// options held in memory, debug switches, the scene jump under way, and the
// record counters.
#pragma once

#include <array>
#include <string>

class coreManager {
 public:
  enum LanguageType { japanese = 0, english = 1, chinese = 2, _none = 3 };
  enum RecordCountType {
    moveCount_kolu = 0,
    moveCount_sefi,
    fallCount_kolu,
    fallCount_sefi,
    puzzleCount_playTime_sec,
    puzzleCount_playTime_min,
    puzzleCount_playTime_hour,
    puzzleCount_miss,
    puzzleCount_reset,
    gimmickCount_button,
    gimmickCount_switch,
    gimmickCount_handle,
    gimmickCount_elevator,
    gimmickCount_bridge,
    gimmickCount_manualElevator,
    gimmickCount_boro,
    gimmickCount_ball,
    gimmickCount_bubble,
    gimmickCount_jumpSplash,
    gimmickCount_beltconveyor,
    gimmickCount_donguri,
    gimmickCount_flowerPot,
    gimmickCount_waterButton,
    gimmickCount_cannon,
    gimmickCount_truck,
    gimmickCount_keyHole,
  };
  static constexpr int kRecordCountLength = 26;

  static int stageID() { return stageID_; }
  static int worldID() { return worldID_; }
  static int viewWorldID() { return viewWorldID_; }
  static bool isDebug() { return isDebug_; }
  static bool isDebug_AutoPlayDebug() { return isDebug_AutoPlayDebug_; }
  static bool isLeftyHand() { return isLeftyHand_; }
  static int targetFPS() { return targetFPS_; }
  static bool isMute() { return isMute_; }
  // The music and effects volumes of the options, in percent (0 to 100).
  static int musicVolume() { return musicVolume_; }
  static int effectsVolume() { return effectsVolume_; }
  static bool isPlayHighScoreReplay() { return isPlayHighScoreReplay_; }
  static LanguageType languageType() { return languageType_; }
  static bool isRecordCount() { return isRecordCount_; }

  // Plain fields, written directly by the scene flow and the movies.
  static inline bool isFirstPlayMovie_staffRoll = false;
  static inline bool isFirstPlayMovie_epilogue = false;
  static inline std::string jumpScene_From;  // empty = none
  static inline std::string jumpScene_To;
  static inline int gimmickCountStartLength = 9;
  static inline std::array<int, kRecordCountLength> recordCounts{};

  static void ChangeStageID_direct(int _stageID);
  static void ChangeStageID_plus(int _plusStageID);
  static void SetWorldIDOnStageID();
  static int GetWorldID_FromStageID(int _stageID);
  static void ChangeWorldID_direct(int _worldID) { worldID_ = _worldID; }
  static void ChangeWorldID_plus(int _plusWorldID) { worldID_ += _plusWorldID; }
  static void ChangeViewWorldID_direct(int _viewWorldID) { viewWorldID_ = _viewWorldID; }
  static void ChangeViewWorldID_plus(int _plusViewWorldID) { viewWorldID_ += _plusViewWorldID; }
  // Also the language whose font the texts use.
  static void ChangeLanguageType(LanguageType _languageType);
  static void ChangeIsLeftyHand(bool _isLeftyHand) { isLeftyHand_ = _isLeftyHand; }
  static void ChangeIsMute(bool _isMute) { isMute_ = _isMute; }
  // Clamped to 0 to 100.
  static void ChangeMusicVolume(int percent);
  static void ChangeEffectsVolume(int percent);
  // Switches vertical sync off and asks the engine for `value` frames per second.
  static void ChangeTargetFPS(int value);
  static void SetIsDebug(bool _bool) { isDebug_ = _bool; }
  static void SetIsDebugAutoPlay(bool _bool) { isDebug_AutoPlayDebug_ = _bool; }
  static void SetIsPlayHighScoreReplay(bool _bool) { isPlayHighScoreReplay_ = _bool; }
  static void SetIsRecordCount(bool _isSet) { isRecordCount_ = _isSet; }
  // 1 - (2/3) / (width / height): 0 at 2:3, negative for taller screens.
  static float GetAspectRate();
  static void PlusRecordCount(RecordCountType recordCountType, int plusValue);

  // Back to the start values (a new process); tests only.
  static void ResetForTests();

 private:
  static inline int stageID_ = 0, worldID_ = 0, viewWorldID_ = 0;
  static inline bool isDebug_ = false, isDebug_AutoPlayDebug_ = false, isLeftyHand_ = false;
  static inline int targetFPS_ = 60;
  static inline bool isMute_ = false, isPlayHighScoreReplay_ = false, isRecordCount_ = false;
  static inline int musicVolume_ = 100, effectsVolume_ = 100;
  static inline LanguageType languageType_ = japanese;
};
