/*
 * Counts turns up to a trigger number and shows how many are left, with a gauge and a turning
 * pointer. OpenEventTurn prepares the widget and starts the per-frame gauge routine. NextEventTurn
 * adds a turn and, on reaching the trigger, starts a shake that ends by resetting the count.
 */
#include "puzzle/eventTurn.h"

#include <string>

#include "engine/anim/animatedValues.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/turnSnapshot.h"

void eventTurn::OpenEventTurn(int _eventTurnTriggerID, int _eventTurnID) {
  object()->SetActive(true);
  object()->SetLocalScale({1, 1, 1});
  eventTurnTriggerID = _eventTurnTriggerID;
  eventTurnID = _eventTurnID;
  aniCon = GetComponent<eng::Animator>();
  ShowTurnsLeft(eventTurnTriggerID - eventTurnID);
  // The resting place that the shake moves around and returns to.
  firstPos = eng::Vec2(object()->position());
  StartRoutine(CT_ReloadGage());
  ResetEventTurn();
}

void eventTurn::ResetEventTurn() {
  eventTurnID = 0;
  ShowTurnsLeft(eventTurnTriggerID);
}

void eventTurn::NextEventTurn() {
  eventTurnID += 1;
  ShowTurnsLeft(eventTurnTriggerID - eventTurnID);
  if (aniCon) aniCon->Play("next", 0, 0);
  if (eventTurnID == eventTurnTriggerID) trigger_ = StartRoutine(CT_TriggerTurn());
}

void eventTurn::ShowTurnsLeft(int turns) {
  if (turnText) turnText->text = std::to_string(turns);
}

eng::Routine eventTurn::CT_ReloadGage() {
  for (;;) {
    // The widget's animation drives `value` when it has animated values.
    if (auto* values = GetComponent<eng::AnimatedValues>()) value = values->Get("value", value);
    float fill = 0, angle = 0;
    if (eventTurnID != 0 && eventTurnTriggerID != 0) {
      // With a trigger of 4, turn 2 and value 0.5, progress is 1.5, the fill 0.375 and the angle
      // -135 degrees.
      const float progress = value + static_cast<float>(eventTurnID) - 1;
      fill = progress / static_cast<float>(eventTurnTriggerID);
      angle = -360.0f / static_cast<float>(eventTurnTriggerID) * progress;
    }
    if (gageImage) gageImage->fillAmount = fill;
    if (rotateVecObject) rotateVecObject->SetLocalEulerAngles({0, 0, angle});
    co_await eng::NextFrame();
  }
}

eng::Routine eventTurn::CT_TriggerTurn() {
  const float shake = static_cast<float>(eng::Screen::width()) * 0.02f;
  // f reaches 1 after 0.2 seconds, and the factor (1 - f) lets the shake die down.
  for (float f = 0; f < 1; f += 5 * eng::Time::deltaTime()) {
    if (eventTurnID != eventTurnTriggerID) co_return;  // reset meanwhile
    const float r1 = static_cast<float>(eng::Random::Range(-1, 1));
    const float r2 = static_cast<float>(eng::Random::Range(-1, 1));
    const eng::Vec3 p = eng::Vec3(firstPos, object()->position().z) +
                        object()->right() * r1 * shake * (1 - f) +
                        object()->up() * r2 * shake * (1 - f);
    object()->SetPosition(p);
    co_await eng::NextFrame();
  }
  object()->SetPosition(eng::Vec3(firstPos, object()->position().z));
  // Until the reset below, the count stays at the trigger and IsEventTurnAction stays true.
  co_await eng::Wait(0.5f);
  ResetEventTurn();
  if (aniCon) aniCon->Play("reset", 0, 0);
}

void eventTurn::TurnState(turnStateIo& io) {
  if (trigger_ && IsRoutineRunning(trigger_)) io.Busy("the event counter is firing");
  io.Rule(eventTurnID);
  io.Look(value);
  if (!io.loading()) return;
  if (trigger_ && IsRoutineRunning(trigger_)) {
    // Left running, the old routine could finish its wait and reset the count just loaded.
    StopRoutine(trigger_);
    object()->SetPosition(eng::Vec3(firstPos, object()->position().z));  // the shake's end
  }
  trigger_ = {};
  ShowTurnsLeft(eventTurnTriggerID - eventTurnID);
}
