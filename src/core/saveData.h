// The player's saved progress, shown-once markers, record counters, options
// and login days. Every save writes through to the preferences store at once;
// the per-stage flags are also kept in memory for the screens that list them.
#pragma once

#include <array>
#include <string>

class saveData {
 public:
  enum ClearType { clear = 0, perfect = 1 };
  enum RecordDateType { isGet = 0, isLook = 1 };

  static constexpr int kStageLength = 200;
  static constexpr int kWorldLength = 8;

  // Key stems; indexed keys append the id in plain decimal.
  static inline const std::string SAVE_DATA_CODE_isClear = "saveData_isClear";
  static inline const std::string SAVE_DATA_CODE_isPerfect = "saveData_isPerfect";
  static inline const std::string SAVE_DATA_CODE_isPlayGetAnimation_clear =
      "saveData_isPlayGetAnimation_clear";
  static inline const std::string SAVE_DATA_CODE_isPlayGetAnimation_perfect =
      "saveData_isPlayGetAnimation_perfect";
  static inline const std::string SAVE_DATA_CODE_isPlayLockOpenAnimation =
      "saveData_isPlayLockOpenAnimation";
  static inline const std::string SAVE_DATA_CODE_isOpenLockWorld = "saveData_isOpenLockWorld";
  static inline const std::string SAVE_DATA_CODE_isLookMovie0_Opening =
      "saveData_isLookMovie_Opening";
  static inline const std::string SAVE_DATA_CODE_isLookMovie1_encountGirl =
      "saveData_isLookMovie_encountGirl";
  static inline const std::string SAVE_DATA_CODE_isLookMovie2_NextPlanet =
      "saveData_isLookMovie_nextPlanet";
  static inline const std::string SAVE_DATA_CODE_isLookMovie3_BubbleChallenge =
      "saveData_isLookMovie_BubbleChallenge";
  static inline const std::string SAVE_DATA_CODE_isLookMovie4_goToComet =
      "saveData_isLookMovie_goToComet";
  static inline const std::string SAVE_DATA_CODE_isLookMovie5_starGirlPiece =
      "saveData_isLookMovie_starGirlPiece";
  static inline const std::string SAVE_DATA_CODE_isLookMovie6_starPieceGoToComet =
      "saveData_isLookMovie_starPieceGoToComet";
  static inline const std::string SAVE_DATA_CODE_isLookMovie7_staffCredits =
      "saveData_isLookMovie_staffCredits";
  static inline const std::string SAVE_DATA_CODE_isLookMovie8_epilogue =
      "saveData_isLookMovie_epilogue";
  static inline const std::string SAVE_DATA_CODE_isLookMovie9_happyEnd =
      "saveData_isLookMovie_happyEnd";
  static inline const std::string SAVE_DATA_CODE_isLeftyHand = "saveData_isLeftyHand";
  static inline const std::string SAVE_DATA_CODE_languageID = "saveData_languageID";
  static inline const std::string SAVE_DATA_CODE_isEcoMode = "saveData_isEcoMode";
  static inline const std::string SAVE_DATA_CODE_isMute = "saveData_isMute";
  // Percent; a store without them plays at full volume.
  static inline const std::string SAVE_DATA_CODE_musicVolume = "saveData_musicVolume";
  static inline const std::string SAVE_DATA_CODE_effectsVolume = "saveData_effectsVolume";
  static inline const std::string SAVE_DATA_CODE_isLookTutorial = "saveData_isLookTutorial";
  static inline const std::string SAVE_DATA_CODE_isGetRecord = "saveData_isGetRecord";
  static inline const std::string SAVE_DATA_CODE_GetRecordTime = "saveData_GetRecordTime";
  static inline const std::string SAVE_DATA_CODE_isLookRecord = "saveData_isLookRecord";
  static inline const std::string SAVE_DATA_CODE_recordCount = "saveData_recordCount";
  static inline const std::string SAVE_DATA_CODE_replaySpeed = "saveData_replaySpeed";
  static inline const std::string SAVE_DATA_CODE_loginTime = "saveData_loginTime";
  static inline const std::string SAVE_DATA_CODE_loginDayCount = "saveData_loginDayCount";
  static inline const std::string SAVE_DATA_CODE_highScore = "saveData_highScore";
  static inline const std::string SAVE_DATA_CODE_highScorePlayCode = "saveData_highScorePlayCode";
  // Undos of all attempts, apart from the 26 record counters.
  static inline const std::string SAVE_DATA_CODE_undoCount = "saveData_undoCount";
  // Per stage: cleared by an attempt that used a hint.
  static inline const std::string SAVE_DATA_CODE_isHintClear = "saveData_isHintClear";

  // The largest value a record counter is meant to reach.
  static constexpr int SAVE_DATA_MAXVALUE_recordCount = 999999;

  // In-memory copies of the per-stage and per-world flags: valid after Load.
  static inline std::array<bool, kStageLength> saveData_isClear{};
  static inline std::array<bool, kStageLength> saveData_isPerfect{};
  static inline std::array<bool, kStageLength> saveData_isPlayGetAnimation_clear{};
  static inline std::array<bool, kStageLength> saveData_isPlayGetAnimation_perfect{};
  static inline std::array<bool, kStageLength> saveData_isPlayLockOpenAnimation{};
  static inline std::array<bool, kWorldLength> saveData_isOpenLockWorld{};
  // Ids with a clear (or a perfect), and with a perfect: valid after ReloadSumPoint.
  static inline int clearPoint = 0;
  static inline int perfectPoint = 0;

  // Progress.
  static void Load();
  static void ReloadSumPoint();
  static void Save_StageClear(int _stageID, ClearType _type);
  static bool Get_isStageClear(int _stageID);
  // True when every id from start to goal is cleared (any non-zero value); true when start > goal.
  static bool Get_isStageClear_range(int start, int goal);
  static bool Get_isStagePerfect_range(int start, int goal);

  // Shown-once markers.
  static void Save_PlayGetAnimation(int _stageID, ClearType _type);
  static void Save_PlayLockOpenAnimation(int _stageID, bool isPlay);
  // Store only: the in-memory flag changes at the next Load, so a world is announced once.
  static void Save_isOpenLockWorld(int _worldID, bool isOpen);
  // movieName is one of the ten SAVE_DATA_CODE_isLookMovie keys.
  static void Save_isLookMovie(const std::string& movieName, bool isLook);
  static bool Get_isLookMovie(const std::string& movieName);
  static void Save_isLookTutorial(int tutorialID, bool isLook);
  static bool Get_isLookTutorial(int tutorialID);

  // Records; obtaining one also stores the local time ("2024/3/5  09:07:02").
  static void Save_RecordDate(RecordDateType recordDateType, int recordID, bool isLook);
  static bool Get_RecordData(RecordDateType recordDateType, int recordID);
  static std::string Get_RecordDataTime(int recordID);

  // Record counters of coreManager.
  static void Save_CountRecord();
  static void Load_CountRecord();

  // Undos, counted one by one; saturates at SAVE_DATA_MAXVALUE_recordCount.
  static void Save_PlusUndoCount();
  static int Get_UndoCount();
  // A clear that used a hint (it is never perfect and never ranked).
  static void Save_HintClear(int stageID);
  static bool Get_isHintClear(int stageID);

  // The replay gauge's speed index minus 1.
  static void Save_ReplaySpeed(int speed);
  static int Get_ReplaySpeed();

  // Login: today's local date ("2024/3/5") and the day count.
  static void Save_LoginTime();
  static std::string Get_LoginTime();
  static void Save_LoginDayCount(int count);
  static int Get_LoginDayCount();

  // Options of coreManager: language, lefty hand, eco mode, mute.
  static void Save_OptionCondition();
  static void Load_OptionCondition();

  // Stored unconditionally; the caller decides whether the attempt is a new best.
  static void Save_HighScore_And_PlayCode(int stageID, int score, const std::string& playCode);
  static int Get_HighScore(int stageID);
  static std::string Get_HighScorePlayCode(int stageID);

  // Deletes every key of the store (online ids too) and sends the player back
  // to stage 0, world 0 and the puzzle menu. The in-memory flags stay until the
  // next Load.
  static void DeleteAllSaveData();

  // Back to the state at first use (tests only).
  static void ResetForTests();
};
