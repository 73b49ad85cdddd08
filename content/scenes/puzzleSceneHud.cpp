#include "puzzleSceneHud.h"

#include <string>

#include "engine/ui/image.h"
#include "puzzle/eventTurn.h"
#include "puzzle/replayGage.h"
#include "puzzle/stepCountManager.h"
#include "sceneBuild.h"

using eng::Object;
using sceneBuild::Animator;
using sceneBuild::Child;
using sceneBuild::Text;

stepCountManager* BuildStepCount(Object* canvas) {
  Object* o = Child(canvas, "stepCount");
  auto* counter = o->AddComponent<stepCountManager>();
  Object* numSet = Child(o, "numSet");
  for (int i = 0; i < stepCountManager::kDigits; ++i) {
    Object* digit = Child(numSet, "textObject_" + std::to_string(i));
    Animator(digit, {"stepCountTextObject_open"});
    Text(digit, "Text");
  }
  Object* target = Child(o, "targetStep");
  counter->targetStepAniCon = Animator(target, {"stay", "alert", "miss"});
  counter->targetStepText = Text(target, "Text");
  counter->perfectEffectObjects.push_back(Child(o, "perfectEffect", false));
  return counter;
}

replayGage* BuildReplayGage(Object* canvas) {
  Object* o = Child(canvas, "replayGage");
  auto* gage = o->AddComponent<replayGage>();
  gage->gageAniCon = Animator(o, {"open", "close"});
  gage->gage = Child(o, "gage")->AddComponent<eng::Image>();
  for (int i = 0; i < 3; ++i) {
    Object* button = Child(o, "speedButton_" + std::to_string(i));
    Child(Child(button, "object"), "isActive", false);
    gage->replaySpeedChangeButtons.push_back(button);
  }
  return gage;
}

eventTurn* BuildEventTurn(Object* canvas) {
  // Shown only by a stage with a world event.
  Object* o = Child(canvas, "eventTurn", false);
  Animator(o, {"next", "reset"});
  auto* turn = o->AddComponent<eventTurn>();
  turn->gageImage = Child(o, "gage")->AddComponent<eng::Image>();
  turn->rotateVecObject = Child(o, "rotateVec");
  turn->turnText = Text(o, "turnText");
  return turn;
}
