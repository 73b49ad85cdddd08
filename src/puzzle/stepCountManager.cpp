/*
 * Shows the step count digit by digit and the stage's target beside it. Start looks up the digit
 * objects and then launches two endless routines: one polls puzzleManager's step each frame, the
 * other adds to the play-time record each second. Polling means that a step count lowered by an
 * undo shows up without any call from outside.
 */
#include "puzzle/stepCountManager.h"

#include <string>

#include "core/coreManager.h"
#include "core/utility.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "puzzle/puzzleManager.h"
#include "stage/puzzleData.h"
#include "stage/stageCreateManager.h"

void stepCountManager::Start() {
  if (eng::Object* o = eng::Scene::Find("puzzleManager")) {
    puzzleManager = o->GetComponent<::puzzleManager>();
  }
  for (int i = 0; i < kDigits; ++i) {
    textObject[i] = object()->FindChild("numSet/textObject_" + std::to_string(i));
    // A digit missing from the scene keeps its null pointers, which the later loops test for.
    if (!textObject[i]) continue;
    textAniCon[i] = textObject[i]->GetComponent<eng::Animator>();
    if (eng::Object* t = textObject[i]->FindChild("Text")) text[i] = t->GetComponent<eng::Text>();
  }
  eng::Log::Info("stage id " + std::to_string(coreManager::stageID()));
  StartRoutine(CT_ReloadStep());
  SetTargetStep();
  StartRoutine(CT_PlayTimeCount());
}

void stepCountManager::TargetStep_PlayAnimation(TargetStepAnim anim) {
  if (!targetStepAniCon) return;
  switch (anim) {
    case stay:
      targetStepAniCon->Play("stay");
      break;
    case alert:
      targetStepAniCon->Play("alert");
      break;
    case miss:
      targetStepAniCon->Play("miss");
      break;
  }
}

// The warning covers the last ten steps and the target itself: with a target of 30, steps up to 19
// play stay, 20 to 30 alert, and 31 onward miss.
void stepCountManager::ShowTargetFor(int step, int targetStep) {
  if (step > targetStep) {
    TargetStep_PlayAnimation(miss);
  } else if (step >= targetStep - 10) {
    TargetStep_PlayAnimation(alert);
  } else {
    TargetStep_PlayAnimation(stay);
  }
}

void stepCountManager::ActivePerfectObjects() {
  for (eng::Object* o : perfectEffectObjects) {
    if (o) o->SetActive(true);
  }
}

// Goes from the highest digit down to the ones at index 0, so that leading zeros are known before
// the rest. For 105 the top two digits are hidden, and the middle 0 stays because the 1 before it
// ended the leading run.
void stepCountManager::ReloadStep() {
  const int step = puzzleManager ? puzzleManager->step : 0;
  bool leading = true;
  for (int i = kDigits - 1; i >= 0; --i) {
    const int d = utility::GetOneValue_FromValue(step, i);
    setValue = d;
    if (text[i]) text[i]->text = std::to_string(d);
    isActive[i] = true;
    // Leading zeros are hidden; a count of 0 shows one "0" (never switched
    // off and on, which would restart its animation every frame).
    if (leading && d == 0 && i > 0) {
      isActive[i] = false;
    } else {
      leading = false;
    }
    if (textObject[i] && textObject[i]->activeSelf() != isActive[i]) {
      textObject[i]->SetActive(isActive[i]);
    }
  }
}

void stepCountManager::PlayReloadAnimation() {
  for (int i = 0; i < kDigits; ++i) {
    if (textAniCon[i]) {
      // The start point differs slightly per digit, from 0.46 for index 0 to 0.50 for index 4, so
      // the digits do not move in unison.
      textAniCon[i]->Play("stepCountTextObject_open", 0, 0.5f - 0.01f * static_cast<float>(4 - i));
    }
  }
}

void stepCountManager::SetTargetStep() {
  if (!targetStepText) return;
  const std::string code = stageCreateManager::PuzzleCodeFor(coreManager::stageID());
  // The target is copied as text from the puzzle code and is not parsed here.
  targetStepText->text = puzzleData::GetPuzzleCode(code, puzzleData::stepCode);
}

eng::Routine stepCountManager::CT_ReloadStep() {
  for (;;) {
    ReloadStep();
    const int step = puzzleManager ? puzzleManager->step : 0;
    // step_was starts at 0, so no animation plays until the count first leaves 0.
    if (step != step_was) PlayReloadAnimation();
    step_was = step;
    co_await eng::NextFrame();
  }
}

eng::Routine stepCountManager::CT_PlayTimeCount() {
  for (;;) {
    // Counts before it waits, so the first second is added as soon as the routine runs.
    coreManager::PlusRecordCount(coreManager::puzzleCount_playTime_sec, 1);
    co_await eng::Wait(1.0f);
  }
}
