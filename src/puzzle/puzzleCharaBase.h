// One playable character on the block field: one-cell moves with climbs,
// passability by ray, high-drop warning, falls, turning, shadow, and the
// states gimmicks give it (bubble, key, water, slip brake, freeze, knock-out).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "puzzle/puzzleCharaEffect.h"

class puzzleCharaManager;
class blockBase;
class turnStateIo;
namespace eng {
class Animator;
}

class puzzleCharaBase : public eng::Component {
 public:
  enum CharaType { chara_kolu = 0, chara_sefi = 1 };
  enum condition { stay = 0, sleep = 1, move = 2, fall = 3 };
  enum stateType { bubble = 0, getItem_key = 1, water = 2, none = 3 };

  // Movement.
  ::puzzleCharaManager* puzzleCharaManager = nullptr;
  CharaType charaType = chara_kolu;
  int charaID = 0;
  bool isMoveToing = false;
  bool isFall = false;
  bool isFreeze = false;
  bool isFallPinch = false;
  float fallPinchTime = 0;
  static constexpr float fallPinchTimeMax = 1.0f;
  std::string onBlockName = "null";
  eng::Object* onBlockObject = nullptr;
  eng::Vec3 moveToPos{0, 0, 0};
  eng::Vec3 moveToPos_was{0, 0, 0};
  float moveSpeed = 2;
  static constexpr float moveSpeedRate = 1.5f;
  std::string moveName;
  eng::Vec3 lookAtVec{0, 0, 1};
  float targetAngle = 0;
  float angleY = 0;
  int checkFallCount = 10;
  bool isCanPass = false;
  eng::RaycastHit hit, hit_getFallLength, raycastHit_shadowCheck;
  eng::Object* shadowPoint = nullptr;
  eng::Object* puzzleCharaPoint = nullptr;

  // States.
  bool isOperating = false;
  bool isBubble = false;
  int bubbleCount = 0;
  static constexpr int bubbleMaxCount = 5;
  bool isSlipBrake = true;
  bool haveItem_key = false;
  bool isWater = false;
  int waterCount = 0;
  static constexpr int waterMaxCount = 10;
  bool isDead = false;
  bool isRunning_CrimeAnimation = false;
  bool isRunning_DeadAway = false;
  eng::Animator* aniCon = nullptr;
  float aniConFloat_runTime = 0;
  bool aniConBool_isRun = false;
  float aniConFloat_freedomTime = 0;
  ::puzzleCharaEffect* puzzleCharaEffect = nullptr;

  // Start of the derived characters.
  void BaseStart();

  // Movement requests.
  void Action_Move(eng::Vec3 direction, const std::string& _moveName, float _moveSpeed);
  void Action_ConstMove(eng::Vec3 _plusMoveToPos);
  void Action_TrimMoveToPos();
  void SetLookAt(eng::Vec3 _lookAtVec);
  void ReloadCheckFall() { checkFallCount = 10; }
  void Set_IsFall(bool _is) { isFall = _is; }
  bool IsRunningAction() const { return isMoveToing || isFall || isFreeze; }
  // One cell along `direction` from `origin` may be entered (pushes a ball in it).
  bool CanPass(eng::Vec3 origin, eng::Vec3 direction, bool isCheck);
  // A ray down from `fallPosition` finds ground two or more cells below.
  bool CheckHighFall(eng::Vec3 fallPosition);
  // What the character stands on: a block's name, "chara" or "null".
  void GetOnBlockName();

  // States.
  void AddState(stateType _addState, bool _isOn);
  void Bubble_Start();
  void Bubble_TurnCount();
  void Bubble_End();
  void Key_IsHave(bool _have);
  void Water_Start();
  void Water_End();
  void Water_TurnCount();
  void SlipBrake_Start() { isSlipBrake = true; }
  void SlipBrake_End() { isSlipBrake = false; }
  void Action_Active(bool _isOperating);
  void Action_Freese() { isFreeze = true; }
  void Action_FreeseClear() { isFreeze = false; }
  void Action_DeadAway(eng::Vec3 deadAwayVec);
  void PlayAnimation_Public(const std::string& _playName, bool _bool) {
    PlayAnimation(_playName, _bool);
  }
  void TurnEnd();
  void Reset();
  // Writes or reads the character for a turn snapshot; reading ends its
  // animations and puts its marks (bubble, key, operated) back.
  void TurnState(turnStateIo& io);

 protected:
  void PlayAnimation(const std::string& _playName, bool _bool);

 private:
  void CanPassHit(blockBase* hitScript, eng::Vec3 direction);
  void Move();
  void MoveStart();
  void MoveEnd();
  void LookAt();
  void CheckFall();
  void FallOffTheField();
  // Through the effect object, when the character has one.
  void PlayEffect(::puzzleCharaEffect::effectType type, const std::string& plusCode = "");

  eng::Routine CT_Move();
  eng::Routine CT_LookAt();
  eng::Routine CT_Fall();
  eng::Routine CT_AniCon();
  eng::Routine CT_CheckHighFall();
  eng::Routine CT_MoveShadowPosition();
  eng::RoutineHandle crime_, deadAway_;
  eng::Routine CT_CrimeAnimation();
  eng::Routine CT_DeadAway(eng::Vec3 deadAwayVec);
};
