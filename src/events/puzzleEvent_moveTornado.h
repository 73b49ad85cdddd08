// Worlds 3 and 6: a danger object that advances on the trigger turns — a
// tornado line sweeping along -Z that catches characters on or behind it, or
// a floor of fire rising that catches any character it reaches.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "events/puzzleEventSetBase.h"
#include "puzzle/puzzleManager.h"

class puzzleCharaBase;

class puzzleEvent_moveTornado : public puzzleEventSetBase {
 public:
  eng::Object* dangerObject = nullptr;
  eng::Vec3 dangerObjectFirstPos{0, 0, 0};
  eng::Object* deadLineNext = nullptr;
  puzzleManager::EventType eventType = puzzleManager::EventType::w03_moveTornado;
  eng::Vec3 moveVec{0, 0, -1};
  eng::Object* SE_fireFloorUp = nullptr;
  eng::Vec3 dangerObjectMoveToPos{0, 0, 0};
  std::array<puzzleCharaBase*, 2> deadCharaBase{nullptr, nullptr};

  static constexpr float followSpeed = 2;
  static constexpr float tornadoStep = 2;
  static constexpr float tornadoCatchMargin = 0.3f;
  static constexpr float fireCatchHeight = 0.5f;
  static inline const eng::Vec3 spiralSuckOffset{0, 3, 4};

  bool IsFireFloor() const { return eventType == puzzleManager::EventType::w06_fireFloor; }

  void Start() override;
  void OpenPuzzleEvent() override;
  void PlayPuzzleEventAction() override;
  void ResetPuzzleEvent() override;
  void TurnState(turnStateIo& io) override;
  // Tornado only: stores the caught characters in deadCharaBase.
  void CheckDeadLine();
  // Where the danger object starts (a stage setting), before the event opens.
  void SetDangerObjectStart(const eng::Vec3& position);

 private:
  eng::RoutineHandle action_;
  eng::Routine CT_TornadoMove();
  eng::Routine CT_TornadoAction();
  eng::Routine CT_FireFloorAction();
  eng::Routine CT_FireFloorRealTimeCheck();
  void ShowMarker(bool on);
  // A copy of the child "effect_inSide" on a character entering the fire.
  void SpawnInSideEffect(puzzleCharaBase* chara);
};
