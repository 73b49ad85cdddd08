/*
 * Runs the first stages' hints as timed routines. Start hides them all and picks by stage; the
 * routines then poll the step count or the operated character each frame to see whether the player
 * has acted.
 */
#include "ui/puzzle/puzzleHowToPlayManager.h"

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/puzzleManager.h"

namespace {

void Show(eng::Object* o, bool on) {
  if (o) o->SetActive(on);
}

int Steps() {
  eng::Object* o = eng::Scene::Find("puzzleManager");
  auto* pm = o ? o->GetComponent<puzzleManager>() : nullptr;
  // A missing manager counts as no steps taken, which leaves the move hint to its time limit.
  return pm ? pm->step : 0;
}

int OperatingChara() {
  eng::Object* o = eng::Scene::Find("puzzleCharaManager");
  auto* cm = o ? o->GetComponent<puzzleCharaManager>() : nullptr;
  return cm ? cm->operatingCharaID : 0;
}

}  // namespace

void puzzleHowToPlayManager::Start() {
  // Hidden before the replay check, so a high score replay shows no hints either.
  Show(htp_charaMove, false);
  Show(htp_cameraRotate, false);
  Show(htp_charaChange, false);
  if (coreManager::isPlayHighScoreReplay()) return;
  const int stage = coreManager::stageID();
  if (stage == 0) {
    StartRoutine(CT_FollowMoveButtons());
    StartRoutine(CT_Stage0Hints());
  } else if (stage == 1 && saveData::Get_isLookTutorial(0)) {
    OpenHowToPlayStage1();
  }
}

void puzzleHowToPlayManager::OpenHowToPlayStage1() {
  StartRoutine(CT_CharaChangeHint());
}

eng::Routine puzzleHowToPlayManager::CT_FollowMoveButtons() {
  for (;;) {
    for (size_t i = 0; i < moveButton.size(); ++i) {
      if (moveButton[i] && htp_moveButtonVec[i]) {
        htp_moveButtonVec[i]->SetPosition(moveButton[i]->position());
        // As large as the arrow, however the pad is scaled.
        eng::Object* parent = htp_moveButtonVec[i]->parent();
        // Dividing by the parent's world scale cancels it out: an arrow at world scale 2 under a
        // parent at 0.5 needs a local scale of 4.
        const eng::Vec3 s =
            moveButton[i]->lossyScale() / (parent ? parent->lossyScale() : eng::Vec3(1));
        htp_moveButtonVec[i]->SetLocalScale(s);
      }
    }
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleHowToPlayManager::CT_Stage0Hints() {
  co_await eng::Wait(2.5f);
  Show(htp_charaMove, true);
  // The move hint goes with the first step; the camera hint follows 5 s later.
  for (float t = 0; t < 5.0f + hintTime; t += eng::Time::deltaTime()) {
    // With hintTime 8 the loop lasts 13 s, so the camera hint shows for its last 8.
    if (t >= 5.0f && htp_cameraRotate && !htp_cameraRotate->activeSelf()) {
      Show(htp_cameraRotate, true);
    }
    if (Steps() > 0) Show(htp_charaMove, false);
    co_await eng::NextFrame();
  }
  // Covers a player who never took a step.
  Show(htp_charaMove, false);
  Show(htp_cameraRotate, false);
}

eng::Routine puzzleHowToPlayManager::CT_CharaChangeHint() {
  co_await eng::Wait(1.0f);
  if (charaChangeButton && charaChangeButtonVec) {
    charaChangeButtonVec->SetPosition(charaChangeButton->position());
  }
  Show(htp_charaChange, true);
  // Noted once the hint is up; a change from this id ends the hint before its 8 s are over.
  const int first = OperatingChara();
  for (float t = 0; t < hintTime && OperatingChara() == first; t += eng::Time::deltaTime()) {
    co_await eng::NextFrame();
  }
  Show(htp_charaChange, false);
}
