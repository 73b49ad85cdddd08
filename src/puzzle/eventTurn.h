// The on-screen countdown of turns until the world event fires.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class turnStateIo;
namespace eng {
class Animator;
class Image;
class Text;
}  // namespace eng

class eventTurn : public eng::Component {
 public:
  float value = 0;  // driven by the "next" animation, 0..1
  int eventTurnTriggerID = 0;
  int eventTurnID = 0;
  eng::Image* gageImage = nullptr;
  eng::Object* rotateVecObject = nullptr;
  eng::Animator* aniCon = nullptr;
  eng::Text* turnText = nullptr;
  eng::Vec2 firstPos{0, 0};

  void OpenEventTurn(int _eventTurnTriggerID, int _eventTurnID);
  void ResetEventTurn();
  void NextEventTurn();
  bool IsEventTurnAction() const { return eventTurnID == eventTurnTriggerID; }
  // Writes or reads the countdown for a turn snapshot.
  void TurnState(turnStateIo& io);

 private:
  void ShowTurnsLeft(int turns);
  eng::Routine CT_ReloadGage();
  eng::RoutineHandle trigger_;
  eng::Routine CT_TriggerTurn();
};
