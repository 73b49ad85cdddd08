/*
 * Turns pad presses into move requests along world directions while keeping the pad aligned with
 * the camera. Update lays the pad out again after a resize, rotates it by the camera's yaw,
 * reassigns the keys to match and refreshes the portrait. PushMoveButton passes a direction to the
 * character manager and lights the arrow, limited by a short cool time. A separate routine runs
 * alongside to dim the pad while the puzzle waits.
 */
#include "ui/puzzle/moveButton.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "core/coreManager.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/keyBinding.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"
#include "ui/puzzle/puzzleControlKeys.h"

void moveButton::Start() {
  if (eng::Object* o = eng::Scene::Find("puzzleManager")) {
    puzzleManager = o->GetComponent<::puzzleManager>();
  }
  if (eng::Object* o = eng::Scene::Find("puzzleCharaManager")) {
    puzzleCharaManager = o->GetComponent<::puzzleCharaManager>();
  }
  Layout();
  StartRoutine(CT_Fade());
}

void moveButton::Layout() {
  laidOutWidth_ = eng::Screen::width();
  laidOutHeight_ = eng::Screen::height();
  // Screen pixels are placed through the canvas: fit it to this size first.
  if (auto* canvas = object()->GetComponentInParent<eng::Canvas>()) canvas->Fit();
  eng::Object* parent = object()->parent();
  // Back to scale 1 before the pad is positioned, or the scale left by an earlier layout would
  // distort the offset between parent and pad. The final scale is applied afterwards and shrinks
  // both around the parent's origin.
  if (parent) parent->SetLocalScale({1, 1, 1});
  SetIsRightHand();
  const float w = static_cast<float>(laidOutWidth_);
  const float h = static_cast<float>(laidOutHeight_);
  if (parent) {
    const float aspect = coreManager::GetAspectRate();
    if (aspect > 0) {
      // A rate of 0.5 gives scale 0.7, a rate of 1 gives 0.5.
      const float s = 0.9f - 0.4f * aspect;
      parent->SetLocalScale({s, s, s});
    }
    // Moves the pad far off the screen during a high score replay. It has to follow
    // SetIsRightHand, which sets the parent's position itself.
    if (coreManager::isPlayHighScoreReplay()) parent->SetPosition({-9 * w, 5 * h, 0});
  }
}

void moveButton::Update() {
  // A resized window lays the pad out again (the cleared stage keeps it hidden).
  if ((eng::Screen::width() != laidOutWidth_ || eng::Screen::height() != laidOutHeight_) &&
      !(puzzleManager && puzzleManager->isClear())) {
    Layout();
  }
  // The pad turns in the screen plane with the camera's yaw.
  const float yaw = origin ? origin->eulerAngles().y : 0.0f;
  object()->SetEulerAngles({0, 0, yaw});
  if (unlockObject) unlockObject->SetEulerAngles({0, 0, yaw});
  // World angles, written after the pad has turned, so the lock stays upright even if it hangs
  // below the pad.
  if (lockObject) lockObject->SetEulerAngles({0, 0, 0});
  AssignArrowKeys(yaw);
  // A reset gives the first character back without a change: the portrait follows.
  if (puzzleCharaManager && puzzleCharaManager->operatingCharaID != shownCharaID_) {
    ShowCharaPortrait(puzzleCharaManager->operatingCharaID);
  }
}

int moveButton::ArrowOnScreen(float padAngle, int screenDirection) {
  // At angle 0 arrow i points along screen direction i (both clockwise from
  // up); turning the pad counter-clockwise by 90 degrees brings arrow i + 1 up.
  const long quarter = std::lround(padAngle / 90.0f);
  // The double modulo keeps negative sums in 0 to 3. Up (0) at 90 degrees gives arrow 1, at -90 it
  // gives -1 and so arrow 3; 350 degrees rounds to four quarters and gives arrow 0 again.
  return static_cast<int>(((screenDirection + quarter) % 4 + 4) % 4);
}

void moveButton::AssignArrowKeys(float padAngle) {
  for (int d = 0; d < 4; ++d) {
    // The arrow's world direction stays fixed and only its keys change, so the up key follows
    // whichever arrow currently points up the screen.
    eng::KeyBinding* keys = moveButtonKeys[ArrowOnScreen(padAngle, d)];
    if (keys)
      keys->keys = puzzleControlKeys::Direction(static_cast<puzzleControlKeys::screenDirection>(d));
  }
}

void moveButton::PushMoveButton(const std::string& moveVec) {
  // A dropped press neither asks for a move nor changes the lit arrow.
  if (isRunning_PushMoveButtonCoolTime) return;
  StartRoutine(CT_PushMoveButtonCoolTime());
  if (puzzleCharaManager) puzzleCharaManager->PushButton_Move(moveVec);
  SetActiveMoveButton(moveVec);
}

void moveButton::EventTrigger_PushDown() {
  if (moveButtonOriginAniCon) moveButtonOriginAniCon->Play("pushDown");
}

void moveButton::EventTrigger_PushUp() {
  if (moveButtonOriginAniCon) moveButtonOriginAniCon->Play("pushUp");
}

void moveButton::SetActiveMoveButton(const std::string& s) {
  for (size_t i = 0; i < moveButtonOverLights.size(); ++i) {
    // Lights the arrow whose name matches and turns the others off; an unknown name turns them all
    // off.
    if (moveButtonOverLights[i]) moveButtonOverLights[i]->SetActive(moveButtonString[i] == s);
  }
}

void moveButton::SetCharaForwardColor(puzzleCharaBase* charaScript) {
  // A zero vector cannot be normalized, so the lit arrow stays as it was. The same happens for a
  // direction that is not exactly one of the four axes.
  if (!charaScript || glm::length(charaScript->lookAtVec) == 0) return;
  const eng::Vec3 v = glm::normalize(charaScript->lookAtVec);
  if (v == eng::Vec3(1, 0, 0)) {
    SetActiveMoveButton("right");
  } else if (v == eng::Vec3(0, 0, 1)) {
    SetActiveMoveButton("forward");
  } else if (v == eng::Vec3(0, 0, -1)) {
    SetActiveMoveButton("back");
  } else if (v == eng::Vec3(-1, 0, 0)) {
    SetActiveMoveButton("left");
  }
}

void moveButton::PlayCharaChangeUIEffect(int charaID) {
  if (!charaChangeUIEffect) return;
  ShowCharaPortrait(charaID);
  // Switching off and on again restarts the effect even if it is still active from the previous
  // change.
  charaChangeUIEffect->SetActive(false);
  charaChangeUIEffect->SetActive(true);
}

void moveButton::ShowCharaPortrait(int charaID) {
  // Stored before the early return, so that Update does not call again each frame when there is no
  // effect object.
  shownCharaID_ = charaID;
  if (!charaChangeUIEffect) return;
  if (!charaChangeUIEffectElements[0]) {
    for (int i = 0; i < 2; ++i) {
      charaChangeUIEffectElements[i] =
          charaChangeUIEffect->FindChild("obj/chara" + std::to_string(i));
    }
  }
  for (eng::Object* e : charaChangeUIEffectElements) {
    if (e) e->SetActive(false);
  }
  // Both portraits are off by now, so an id other than 0 or 1 shows none.
  if (charaID >= 0 && charaID < 2 && charaChangeUIEffectElements[charaID]) {
    charaChangeUIEffectElements[charaID]->SetActive(true);
  }
}

void moveButton::SetIsRightHand() {
  const float w = static_cast<float>(eng::Screen::width());
  const bool lefty = coreManager::isLeftyHand();
  // The parent goes first: moving it carries the pad along, and the pad's own world position is
  // set afterwards. Both pad offsets are fractions of the width, 0.29 from the near side and 0.29
  // up.
  if (eng::Object* parent = object()->parent()) parent->SetPosition({lefty ? 0 : w, 0, 0});
  const eng::Vec3 pad{lefty ? 0.29f * w : 0.71f * w, 0.29f * w, 0};
  object()->SetPosition(pad);
  if (gearSET) gearSET->SetPosition(pad);
}

eng::Routine moveButton::CT_PushMoveButtonCoolTime() {
  // Presses in the frame of a press and in the next frame are dropped.
  isRunning_PushMoveButtonCoolTime = true;
  co_await eng::NextFrame();
  co_await eng::NextFrame();
  isRunning_PushMoveButtonCoolTime = false;
}

eng::Routine moveButton::CT_Fade() {
  if (eng::Object* set = object()->FindChild("buttonSET")) {
    canvasGroup = set->GetComponent<eng::CanvasGroup>();
  }
  for (;;) {
    const float d = 5 * eng::Time::deltaTime();
    if (puzzleManager && puzzleManager->playCondition == puzzleManager::wait) {
      alphaValue = alphaValue > 0 ? alphaValue - d : 0;
    } else {
      alphaValue = alphaValue < 1 ? alphaValue + d : 1;
    }
    // alphaValue may overshoot 0 or 1 by one step, so it is clamped here. The pad ranges from half
    // to full opacity, and a complete fade takes about 0.2 seconds.
    if (canvasGroup) canvasGroup->alpha = 0.5f + 0.5f * std::clamp(alphaValue, 0.0f, 1.0f);
    co_await eng::NextFrame();
  }
}
