/*
 * Fills a progress bar one step at a time and keeps the speed buttons' marks in line with the
 * saved speed. SetGageOption sets the range first, then each GageNext raises value and starts a
 * routine that slides the bar up to it.
 */
#include "puzzle/replayGage.h"

#include <algorithm>

#include "core/saveData.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

void replayGage::Start() {
  // The store holds the index minus one; the three speeds are 0, 1 and 2.
  replaySpeed = std::clamp(saveData::Get_ReplaySpeed() + 1, 0, 2);
  ReloadSpeedButtons();
}

void replayGage::GageSetActive(bool isActive) {
  if (gageAniCon) gageAniCon->Play(isActive ? "open" : "close");
}

void replayGage::SetGageOption(int _maxValue, int startValue) {
  maxValue = _maxValue;
  value = startValue;
}

void replayGage::GageNext() {
  value += 1;
  StartRoutine(CT_GageNextAnimation());
}

// Saves the index minus one, which Start adds back: button 2 is stored as 1 and read as 2 again.
void replayGage::PushSpeedButton(int speedValue) {
  saveData::Save_ReplaySpeed(speedValue - 1);
  replaySpeed = speedValue;
  ReloadSpeedButtons();
}

// Clears every mark before setting one, so at most one button looks chosen. A speed without a
// button leaves them all unmarked.
void replayGage::ReloadSpeedButtons() {
  for (eng::Object* button : replaySpeedChangeButtons) {
    if (!button) continue;
    if (eng::Object* mark = button->FindChild("object/isActive")) mark->SetActive(false);
  }
  if (replaySpeed >= 0 && replaySpeed < static_cast<int>(replaySpeedChangeButtons.size()) &&
      replaySpeedChangeButtons[replaySpeed]) {
    if (eng::Object* mark = replaySpeedChangeButtons[replaySpeed]->FindChild("object/isActive")) {
      mark->SetActive(true);
    }
  }
}

// Runs after value was raised, so it slides from value - 1 to value: with maxValue 4 and value 2
// the bar goes from 0.25 to 0.5 in about an eighth of a second. A maxValue of 0 would divide by
// zero, so it ends at once.
eng::Routine replayGage::CT_GageNextAnimation() {
  if (maxValue <= 0) co_return;
  const float max = static_cast<float>(maxValue);
  for (float t = 0; t < 1; t += 8 * eng::Time::deltaTime()) {
    if (gage) gage->fillAmount = (static_cast<float>(value) - 1 + t) / max;
    co_await eng::NextFrame();
  }
  // The loop stops short of t = 1, so the exact end is set here.
  if (gage) gage->fillAmount = static_cast<float>(value) / max;
}
