// On "puzzleManager": the controller of one puzzle attempt. Holds the
// condition, steps and target, the play code, the seven colour circuits, the
// water level and the world-event slot; performs miss, reset and clear and
// handles the puzzle screen's buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/managerBase.h"
#include "engine/core/math.h"

class puzzleCamera;
class puzzleCharaManager;
class blockManager;
class actionButtonManager;
class stepCountManager;
namespace eng {
class Text;
}
class eventTurn;
class puzzleEventManager;
class puzzleBackGround;
class tutorialPopUp;
class stageClearMenu;
class clearManager;
class turnStateIo;

class puzzleManager : public managerBase {
 public:
  enum condition { canAction = 0, wait = 1, clear = 2, autoPlay = 3, miss = 4 };
  enum colorType {
    green = 0,
    red = 1,
    blue = 2,
    yellow = 3,
    orange = 4,
    pink = 5,
    purple = 6,
    none = 7
  };
  enum lightType { normal = 0, dark = 1 };
  // Scoped: its `none` would clash with colorType's.
  enum class EventType {
    none = 0,
    w00_shootingStar = 1,
    w01_rollingBall = 2,
    w02_overWind = 3,
    w03_moveTornado = 4,
    w04_bugFlowerBreaker = 5,
    w05_autoOcean = 6,
    w06_fireFloor = 7
  };
  enum vector { forward = 0, back = 1, right = 2, left = 3 };

  static constexpr int traceMaxTurn = 5;

  // Play-code action codes, in declaration order.
  static inline const std::string actionCode_moveForward = "mf";
  static inline const std::string actionCode_moveRight = "mr";
  static inline const std::string actionCode_moveBack = "mb";
  static inline const std::string actionCode_moveLeft = "ml";
  static inline const std::string actionCode_charaChange = "cc";
  static inline const std::string actionCode_switchGimmick_blue = "sgbl";
  static inline const std::string actionCode_switchGimmick_green = "sgbr";
  static inline const std::string actionCode_switchGimmick_red = "sgre";
  static inline const std::string actionCode_switchGimmick_yellow = "sgye";
  static inline const std::string actionCode_switchGimmick_pink = "sgpi";
  static inline const std::string actionCode_switchGimmick_purple = "sgpu";
  static inline const std::string actionCode_switchGimmick_orange = "sgor";
  static inline const std::string actionCode_handleGimmick_blue = "hgbl";
  static inline const std::string actionCode_handleGimmick_green = "hgbr";
  static inline const std::string actionCode_handleGimmick_red = "hgre";
  static inline const std::string actionCode_handleGimmick_yellow = "hgye";
  static inline const std::string actionCode_handleGimmick_pink = "hgpi";
  static inline const std::string actionCode_handleGimmick_purple = "hgpu";
  static inline const std::string actionCode_handleGimmick_orange = "hgor";
  static inline const std::string actionCode_keyLockGimmick_blue = "kgbl";
  static inline const std::string actionCode_keyLockGimmick_green = "kggr";
  static inline const std::string actionCode_keyLockGimmick_red = "kgre";
  static inline const std::string actionCode_keyLockGimmick_yellow = "kgye";
  static inline const std::string actionCode_keyLockGimmick_pink = "kgpi";
  static inline const std::string actionCode_keyLockGimmick_purple = "kgpu";
  static inline const std::string actionCode_keyLockGimmick_orange = "kgor";
  static inline const std::string actionCode_handleGimmick_rotatePlus = "p";
  static inline const std::string actionCode_handleGimmick_rotateMinus = "m";
  static inline const std::string playCodeSeparationWord = ",";

  condition playCondition = wait;
  puzzleCamera* cameraManager = nullptr;
  ::puzzleCharaManager* puzzleCharaManager = nullptr;
  ::blockManager* blockManager = nullptr;
  ::actionButtonManager* actionButtonManager = nullptr;
  ::stepCountManager* stepCountManager = nullptr;
  eng::Text* puzzleIDText = nullptr;
  std::string playCode;
  ::eventTurn* eventTurn = nullptr;
  ::puzzleEventManager* puzzleEventManager = nullptr;
  ::puzzleBackGround* puzzleBackGround = nullptr;
  ::tutorialPopUp* tutorialPopUp = nullptr;
  eng::Object* debugMenuObject = nullptr;
  int step = 0;
  int targetStep = 0;
  bool isOnSwitchGimmick_Green = false;
  bool isOnSwitchGimmick_Red = false;
  bool isOnSwitchGimmick_Blue = false;
  bool isOnSwitchGimmick_Yellow = false;
  bool isOnSwitchGimmick_Orange = false;
  bool isOnSwitchGimmick_Pink = false;
  bool isOnSwitchGimmick_Purple = false;
  bool isOpen_KeyLock = false;
  int waterLevel = 0;
  eng::Color gimmickColor_green{0.35f, 0.8f, 0.35f, 1};
  eng::Color gimmickColor_red{0.9f, 0.3f, 0.3f, 1};
  eng::Color gimmickColor_blue{0.3f, 0.5f, 0.95f, 1};
  eng::Color gimmickColor_yellow{0.95f, 0.85f, 0.25f, 1};
  eng::Color gimmickColor_orange{0.95f, 0.6f, 0.2f, 1};
  eng::Color gimmickColor_pink{0.95f, 0.55f, 0.8f, 1};
  eng::Color gimmickColor_purple{0.6f, 0.4f, 0.85f, 1};
  float condition_waitTime = 0;
  EventType puzzleEvent = EventType::none;
  colorType actionbuttonGimmickColor = none;
  eng::Object* puzzleMissObject = nullptr;
  bool isRunning_Reset = false;
  ::stageClearMenu* stageClearMenu = nullptr;
  ::clearManager* clearManager = nullptr;
  eng::Object* stageClearObject = nullptr;
  bool isExitRunning = false;
  bool isRunningReplay = false;
  bool isRunningPushNextStageButton = false;
  eng::Text* debugJumpToStageIDText = nullptr;
  int turnEndCount = 0;  // turn ends in this scene; headless tools hash the world after each
  int missCount = 0;     // misses of the attempt; goes back with an undo
  // A hint was used in this scene: a clear is never perfect, is marked in the
  // save data, keeps no best and sends nothing to the ranking.
  bool isHintUsed = false;
  // A search runs on this very scene (a hint's): reaching the goal clears nothing.
  bool isRehearsal = false;
  uint64_t layoutFingerprint = 0;  // of the built field, for turn snapshots; 0 until worked out

  bool isClear() const { return isClear_; }

  void Start() override;
  void OnDestroy() override;

  // Ready for the next action: the hook that re-simulation, turn snapshots and
  // the stage solver stand on. True when an action given now is taken as the
  // next one and nothing of the last one is still under way: the condition
  // takes input (canAction or autoPlay) and the field is settled.
  bool IsReadyForNextAction() const;
  // Nothing is under way: no reset runs, and no character or ball moves,
  // falls, is frozen, hops, still tests for a fall (the 10 frames after each
  // move) or has a move pressed that has not begun. A few flags per character
  // and ball.
  bool IsSettled() const;
  // An action of this attempt has been taken (before it, the field may still
  // be under construction around the characters).
  bool HasAttemptBegun() const { return step > 0 || !playCode.empty(); }
  // `observer` is called at the end of every frame (after all its routines)
  // at which the puzzle became ready: when play opens and once each action has
  // played out. An action that leaves the puzzle ready (a refused one) brings
  // no new call. Observers live as long as this controller.
  void AddReadyObserver(std::function<void()> observer);

  // Condition and waiting.
  void SetCondition_WaitTime(float _time);
  void Change_PlayCondition(condition _condition) { playCondition = _condition; }
  void Condition_WaitTime_zero();

  // Turns and steps.
  void TurnStart();
  void TurnEnd();
  void StepPlus();

  // Colour circuits.
  void SwitchGimmick_PushButton(colorType _color, bool _isPush);
  bool Get_IsOnSwitchGimmick(colorType _color) const;
  eng::Color Get_GimmickColor(colorType _color, lightType _light) const;

  // Water.
  void ChangeWaterLevel(int changeToWaterLevel);

  // World event.
  void ActiveEventTurn(EventType _type);
  void PlayPuzzleEventAction();
  void ResetPuzzleEvent();

  // Action button; _actionType is actionButtonManager::type.
  void ActionButton_Open(int _actionType, colorType _color, eng::Object* _openCharaObject);
  void ActionButton_Close(int _actionType, colorType _color, eng::Object* _openCharaObject);
  void ActionButton_SwitchGimmick_Change(colorType _color);
  void ActionButton_KeyLockGimmick_Open(colorType _color);
  void ActionButton_HandleGimmick_Rotate(colorType _color, bool _isPlus);

  // Play code recording: only in canAction and before the clear.
  void PlusPlayCode(const std::string& _plusActionName);
  void PlusPlayCode_Move(vector moveVec);
  void PlusPlayCode_CharaChange();
  void PlusPlayCode_SwitchGimmick(colorType _color);
  void PlusPlayCode_HandleGimmick(colorType _color, bool _isPlus);
  void PlusPlayCode_KeyLockGimmick(colorType _color);
  void ResetPlayCode() { playCode.clear(); }

  // Outcome and scene buttons.
  void Miss();
  void PushResetButton();
  void Reset(bool isResetPlayCode);
  void Clear();
  void Exit();
  void PushReplayButton();
  void PushNextStagebutton();
  void PushDebugButton_NextStage(int plusID);
  void PushDebugButton_JumpStage();
  void CheckTutorial();
  void PlayPuzzleBGM();
  void Clear_EnableObjects();

  // Writes or reads the controller's part of a turn snapshot: counters, play
  // code, circuits, key lock, water level, the wait; reading ends a pending
  // miss or retry.
  void TurnState(turnStateIo& io);

 private:
  eng::RoutineHandle miss_, reset_;
  void StartReset(bool isResetPlayCode);
  bool isClear_ = false;
  std::vector<std::function<void()>> readyObservers_;
  bool wasReady_ = false;

  // The engine's end-of-frame hook: tells the observers of the live controller.
  static void NotifyReadyObservers();

  eng::Routine CT_Condition_WaitTime();
  eng::Routine CT_Open();
  eng::Routine CT_Miss();
  eng::Routine CT_Reset(bool isResetPlayCode);
  eng::Routine CT_Clear();
  eng::Routine CT_StopSE(std::string name, float delay);
  bool* CircuitFlag(colorType _color);
};
