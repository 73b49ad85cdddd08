// Owner of the playable characters of a puzzle attempt: creates them, knows
// the operated one, turns move presses into moves, reports steps and turns to
// the controller, keeps the rolling balls, and drives auto play.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class puzzleManager;
class puzzleCharaBase;
class moveButton;
class replayGage;
class block_ball;
class turnStateIo;

class puzzleCharaManager : public eng::Component {
 public:
  enum moveDirection { forward = 0, back = 1, right = 2, left = 3 };

  ::puzzleManager* puzzleManager = nullptr;
  // Template paths, one per character number (0 kolu, then sefi).
  std::vector<std::string> charaTemplate{"chara/puzzleChara_kolu", "chara/puzzleChara_sefi"};
  std::vector<std::string> charaIconSprite;
  std::vector<puzzleCharaBase*> useChara;
  std::vector<eng::Object*> charaIcon;
  puzzleCharaBase* operatingChara = nullptr;
  int operatingCharaID = 0;
  std::string charaEffect = "chara/puzzleCharaEffect";
  eng::Object* charaIconCameraObject = nullptr;
  ::moveButton* moveButton = nullptr;
  bool isRunningLittleTime = false;
  std::vector<block_ball*> ballList;

  // Auto play.
  std::string playCode;
  bool isAutoPlay = false;
  std::vector<std::string> actionCode;
  ::replayGage* replayGage = nullptr;
  std::array<float, 3> replaySpeedValue{0.8f, 0.4f, 0.02f};
  float autoPlayWaitTime = 0.05f;
  float autoPlayWaitTimePlus = 0;

  void Start() override;

  // Called once by the point manager with the start points' character numbers.
  void CreateChara(const std::vector<int>& _createCharaID);
  // "forward", "back", "right" or "left"; refused in wait or while anything runs.
  void PushButton_Move(const std::string& _directionName);
  // A character accepted a move (before its motion).
  void CharaMoveComplete(eng::Vec3 _vec, bool isStepPlus);
  void PushButton_Change();
  void TurnEnd();
  // Characters and balls test for falling during the next 10 frames.
  void ReloadCheckFall();
  // Any character moving, frozen or falling, or any ball moving.
  bool IsCharaRunning() const;
  int GetOperatingCharaID_FromOperatingChara(const eng::Object* _charaObject) const;
  void AddBallList(block_ball* block_BallScript) { ballList.push_back(block_BallScript); }
  void ResetOperatingCharaID();
  void ReloadCharaIconCameraObject();

  // Writes or reads the operated character and every character for a turn snapshot.
  void TurnState(turnStateIo& io);

  void StartAutoPlay();
  // Auto play without its routine: isAutoPlay set and the code to replay
  // split into actionCode, for a caller that performs each action itself
  // (AutoPlayAction) as soon as the puzzle is ready (the headless player).
  void PrepareAutoPlay();
  void AutoPlayAction(int _actionID);

 private:
  eng::Routine CT_StartLine();
  eng::Routine CT_littleTime();
  eng::Routine CT_AutoPlay();
};
