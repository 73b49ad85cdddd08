/*
 * Plays turns by loading each one into the static fields of storyData and handing them to the
 * fade, text, cast, camera and sound targets. Start clears those fields and calls Next; Next
 * starts the CT_Next routine, which loops over turns until a trigger stops it. The action methods
 * take no arguments but read storyData, so ReloadStoryData has to run before them. Each does
 * nothing when its target pointer is null.
 */
#include "story/storyManager.h"

#include "core/fadeImage.h"
#include "core/sceneManager.h"
#include "core/utility.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "story/storyCastManager.h"
#include "story/storyCast_camera.h"
#include "story/storyData.h"
#include "story/textManager.h"

namespace {

const std::string& kNull = storyData::kNull;

float ToFloat(const std::string& s) {
  const std::vector<float> v = utility::GetFloatValue_FromCutText(s, ",");
  return v.empty() ? 0 : v[0];
}

eng::Vec3 ToVec3(const std::string& s) {
  const std::vector<float> v = utility::GetFloatValue_FromCutText(s, ",");
  return v.size() >= 3 ? eng::Vec3(v[0], v[1], v[2]) : eng::Vec3(0);
}

}  // namespace

void storyManager::Start() {
  BaseStart();
  // The fields are static and outlast the scene, so values left by an earlier story are cleared
  // before the first turn loads.
  storyData::ResetAll();
  storyData::turnID = 0;
  Next();
}

void storyManager::Update() {
  eng::Log::Debug("TURNID = " + std::to_string(storyData::turnID));
}

void storyManager::Next() {
  // During an automatic wait the running routine goes on by itself; a second one would advance the
  // same turnID.
  if (isAuto) return;
  StartRoutine(CT_Next());
  // The routine only raises the flag; the scene change is made here.
  if (isStoryEnd) StoryEnd();
}

void storyManager::StoryEnd() {
  // Taps after the end must not start a second scene change.
  if (isRunningStoryEnd_ || !sceneManager) return;
  isRunningStoryEnd_ = true;
  sceneManager->JumpScene(sceneManager::SCENE_NAME_CODE_puzzleScene);
}

eng::Routine storyManager::CT_Next() {
  int count = 0;
  while (true) {
    isAuto = false;
    storyData::ReloadStoryData();
    // turnID stays on the end turn, so another Next loads it again and still finds the end.
    if (storyData::trigger == "終了") {
      isStoryEnd = true;
      co_return;
    }
    if (storyData::fadeColor != kNull) FadeAction();
    // Called even without a message, because a null messageType closes the windows.
    MessageAction();
    if (storyData::castMoveToPos != kNull) CastAction();
    CameraAction();
    if (storyData::BGMaction != kNull) SoundAction();
    if (storyData::turnID == kTitleLogoTurn) {
      eng::Object* setUI = eng::Scene::Find("setUI");
      if (eng::Object* logo = setUI ? setUI->FindChild("titleLogo") : nullptr) {
        logo->SetActive(true);
      }
    }
    // Advanced before the returns and the wait below, so the next load takes the following turn.
    storyData::turnID += 1;
    count += 1;
    if (storyData::trigger == "タッチ") co_return;
    if (storyData::trigger == "オート") {
      isAuto = true;
      co_await eng::Wait(ToFloat(storyData::triggerTime));
      if (count > kMaxTurnsPerRun) co_return;
    } else if (count > kMaxTurnsPerRun) {
      // A turn with neither trigger leads straight to the next; the 101st turn of a run makes
      // count 101 and stops it.
      co_return;
    }
  }
}

void storyManager::FadeAction() {
  const std::vector<float> c = utility::GetFloatValue_FromCutText(storyData::fadeColor, ",");
  if (fadeImage && c.size() == 4) {
    fadeImage->SetFadeImage({c[0], c[1], c[2], c[3]}, ToFloat(storyData::fadeTime));
  }
}

void storyManager::MessageAction() {
  if (!textManager) return;
  if (storyData::messageType == kNull) {
    textManager->Close_Message();
    textManager->Close_Narration();
  }
  if (storyData::messageText == kNull) return;
  if (storyData::messageType == "会話") {
    textManager->Open_Message();
    textManager->Close_Narration();
  } else if (storyData::messageType == "ナレーション") {
    textManager->Open_Narration();
    textManager->Close_Message();
  }
}

void storyManager::CastAction() {
  if (!storyCastManager) return;
  // "0,0,1,2>3,0,1,2" makes two Action_Move calls, in that order, with 2 as the last argument.
  for (const std::string& point : utility::GetWord_FromText(storyData::castMoveToPos, ">")) {
    const std::vector<float> v = utility::GetFloatValue_FromCutText(point, ",");
    if (v.size() != 4) continue;
    eng::Log::Debug("moveTo = " + std::to_string(v[0]) + " , " + std::to_string(v[1]) + " , " +
                    std::to_string(v[2]));
    storyCastManager->Action_Move(storyData::targetCast, {v[0], v[1], v[2]}, v[3]);
  }
}

void storyManager::CameraAction() {
  if (!storyCamera || storyData::cameraMoveToPos == kNull ||
      storyData::cameraRotateToAngle == kNull) {
    return;
  }
  // The zoom becomes an offset back along z: 5 gives {0, 0, -5}.
  storyCamera->Transition(
      ToVec3(storyData::cameraMoveToPos), ToVec3(storyData::cameraRotateToAngle),
      {0, 0, -ToFloat(storyData::cameraZoom)}, ToFloat(storyData::cameraTransitionTime));
}

void storyManager::SoundAction() {
  if (!sceneManager) return;
  if (storyData::BGMaction == "play") {
    sceneManager->BGM_Play(storyData::BGMtitle);
  } else if (storyData::BGMaction == "fadeOut") {
    sceneManager->BGM_FadeOut(ToFloat(storyData::BGMactionSec));
  }
}
