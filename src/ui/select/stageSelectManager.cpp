/*
 * Runs the stage select scene: it sets the map up from the save data and routes button presses to
 * the panel, planets, camera and demo window. The selected stage, the viewed world and the replay
 * flag live in coreManager, so handlers change them there first and then call the reloads that
 * read them back. Start opens newly reached worlds, loads the save and refreshes the parts in
 * dependency order. Leaving the scene goes through Jump. Pointers to other objects are mostly
 * optional and are tested before use.
 */
#include "ui/select/stageSelectManager.h"

#include "core/coreManager.h"
#include "core/infoPlate.h"
#include "core/saveData.h"
#include "core/sceneManager.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "stage/demoStageManager.h"
#include "stage/puzzleData.h"
#include "ui/select/clearScore.h"
#include "ui/select/stageIconStudio.h"
#include "ui/select/stageSelectCamera.h"
#include "ui/select/stageSelectPanel.h"
#include "ui/select/worldDotManager.h"
#include "ui/select/worldPlanet.h"

namespace {

void SetOn(eng::Object* arrow, bool on) {
  if (!arrow) return;
  if (eng::Object* o = arrow->FindChild("object_on")) o->SetActive(on);
  if (eng::Object* o = arrow->FindChild("object_off")) o->SetActive(!on);
}

// Menus and the play button are hidden with scale 0 and shown with 1, so they stay active while
// hidden.
void Scale(eng::Object* o, float s) {
  if (o) o->SetLocalScale({s, s, s});
}

// The notice's texts by language: title, message, button.
const char* const kNotice[3][3] = {
    {"プラネット発見", "新たなプラネットに進むことが出来るようになりました。", "閉じる"},
    {"A new planet", "You can now travel on to a new planet.", "Close"},
    {"发现星球", "现在可以前往新的星球了。", "关闭"},
};

}  // namespace

// Only stores the choice. Start opens the stored menu, so a call before Start decides which one
// appears first.
void stageSelectManager::Change_FisrtStageSelectMenuType(StageSelectMenuType _stageSelectMenuType) {
  stageSelectMenuType = _stageSelectMenuType;
}

void stageSelectManager::Start() {
  BaseStart();
  // Comes before the planet loop below, which shows worlds still flagged as locked in their closed
  // state.
  if (CheckOpenLockWorld()) StartRoutine(CT_CheckOpenLockWorld());
  saveData::Load();
  // True between two story films: the fourth has been seen and the fifth has not. It selects both
  // the music and the background.
  const bool pinch =
      saveData::Get_isLookMovie(saveData::SAVE_DATA_CODE_isLookMovie4_goToComet) &&
      !saveData::Get_isLookMovie(saveData::SAVE_DATA_CODE_isLookMovie5_starGirlPiece);
  if (sceneManager) sceneManager->BGM_Play(pinch ? "stageSelect_pinch" : "stageSelect");
  if (BG_default) BG_default->SetActive(!pinch);
  if (BG_pinch) BG_pinch->SetActive(pinch);

  stageSelectPanel = eng::Scene::FindComponentOn<::stageSelectPanel>("stageSelectPanel");
  worldDotManager = eng::Scene::FindComponentOn<::worldDotManager>("worldDotManager");
  if (worldDotManager) worldDotManager->ReloadBridge();
  for (int w = 0; w < static_cast<int>(worldPlanet.size()); ++w) {
    if (!worldPlanet[w]) continue;
    worldPlanet[w]->worldID = w;
    // World 0 is left out, so it is not shown closed here. The kWorldLength test keeps the index
    // inside the save array.
    if (w >= 1 && w < saveData::kWorldLength && !saveData::saveData_isOpenLockWorld[w]) {
      worldPlanet[w]->ReloadOpenWorldPlanet(false);
    }
  }
  if (stageSelectPanel) {
    stageSelectPanel->FindStageButtonSET();
    stageSelectPanel->ReloadStageButtonIsSelect();
  }
  // The stage locks compare clearPoint and perfectPoint, so the sums are refreshed before
  // ReloadLock.
  saveData::ReloadSumPoint();
  if (clearScore) clearScore->ReloadScoreText();
  if (stageSelectPanel) stageSelectPanel->ReloadLock();
  ReloadWorldView();
  OpenStageSelectMenu(stageSelectMenuType);
  if (debugMenuObject && coreManager::isDebug()) debugMenuObject->SetActive(true);
  coreManager::SetIsRecordCount(true);
  ReloadPlanetName();
  if (demoAspectMoveObject) {
    // The height follows the screen's aspect rate: 0.5 gives 0.6 * 1.1 = 0.66.
    demoAspectMoveObject->SetLocalPosition({0, 0.6f * (coreManager::GetAspectRate() + 0.6f), 0});
  }
  ReloadDemoImages(coreManager::stageID());
  // Drops the flag that PushHighScoreReplay raises, so a normal start after a replay is not taken
  // for another one.
  coreManager::SetIsPlayHighScoreReplay(false);
}

// Flags each world that has become open and plays its animation. Worlds flagged earlier are
// skipped, so each is announced once; several opened together still give a single notice, as the
// result is one bool.
bool stageSelectManager::CheckOpenLockWorld() {
  bool opened = false;
  for (int w = 0; w < saveData::kWorldLength; ++w) {
    if (saveData::saveData_isOpenLockWorld[w] || !puzzleData::IsOpenWorld(w)) continue;
    saveData::Save_isOpenLockWorld(w, true);
    if (w < static_cast<int>(worldPlanet.size()) && worldPlanet[w]) {
      worldPlanet[w]->Play_LockOpenAnimation();
    }
    opened = true;
  }
  return opened;
}

eng::Routine stageSelectManager::CT_CheckOpenLockWorld() {
  co_await eng::Wait(kOpenLockWorldNoticeWait);
  // A language value above 2 uses the last row, Chinese.
  const int language = std::min<int>(coreManager::languageType(), 2);
  eng::Object* o = eng::Resources::Instantiate("globalUI/infoPlate");
  if (auto* plate = o ? o->GetComponent<infoPlate>() : nullptr) {
    constexpr int kMiddleCenter = 4;
    plate->ReloadInfo(kNotice[language][0], kNotice[language][1], kMiddleCenter,
                      kNotice[language][2]);
  }
}

void stageSelectManager::ReloadWorldView() {
  ReloadWorldMoveButton();
  if (worldDotManager) worldDotManager->ReloadWorldDot();
  for (::worldPlanet* p : worldPlanet) {
    if (p) p->ReloadSelectEffect();
  }
}

// The stage id is stored first, because ReloadHighScoreStep reads it from coreManager instead of
// taking it as a parameter.
void stageSelectManager::PushStageSelectButton(int stageID) {
  coreManager::ChangeStageID_direct(stageID);
  if (stageSelectPanel) stageSelectPanel->ReloadStageButtonIsSelect();
  if (demoWindowAniCon) {
    // An open window plays "change" for the new stage; a closed one plays "open".
    if (isOpen_DemoWindowAniCon) {
      demoWindowAniCon->Play("change", 0, 0);
    } else {
      demoWindowAniCon->Play("open", 0, 0);
    }
  }
  isOpen_DemoWindowAniCon = true;
  ReloadDemoImages(stageID);
  Scale(playButton, 1);
  ReloadHighScoreStep();
}

void stageSelectManager::ReloadDemoImages(int stageID) {
  if (stageIconStudio) stageIconStudio->ShowIcon(stageID, demoImages);
  // The map's diorama shows the same stage in small blocks on its planet.
  if (!demoStageManager) return;
  const int world = coreManager::GetWorldID_FromStageID(stageID);
  // With a world outside the list the diorama keeps its current parent, but its stage is still
  // reloaded.
  if (demoAspectMoveObject && world >= 0 && world < static_cast<int>(worldPlanet.size()) &&
      worldPlanet[world]) {
    demoAspectMoveObject->SetParent(worldPlanet[world]->object(), false);
  }
  demoStageManager->ReloadDemoStage(stageID, world);
}

void stageSelectManager::ReloadHighScoreStep() {
  const int stageID = coreManager::stageID();
  // 0 stands for no score yet: the text becomes a dash and the replay button is hidden.
  const int best = saveData::Get_HighScore(stageID);
  if (highScoreStepText) highScoreStepText->text = best != 0 ? std::to_string(best) : "ー";
  if (highScoreReplayButtonActiveObject) highScoreReplayButtonActiveObject->SetActive(best != 0);
  if (best != 0 && highScoreReplayButtonAnimation) {
    highScoreReplayButtonAnimation->Play("highScorePlayButtonSET");
  }
  if (targetStepText) {
    // Two lookups: the stage id gives the puzzle code, and the step part is then taken from that
    // code.
    targetStepText->text = puzzleData::GetPuzzleCode(
        puzzleData::GetPuzzleInfo(stageID, puzzleData::getPuzzleCode), puzzleData::stepCode);
  }
}

void stageSelectManager::Jump(const std::string& sceneName) {
  // Fetches the manager if it is missing, which lets the buttons work even when Start has not set
  // it.
  if (!sceneManager) BaseStart();
  if (sceneManager) sceneManager->JumpScene(sceneName);
}

void stageSelectManager::PushStartButton() {
  if (!sceneManager) BaseStart();
  if (sceneManager) sceneManager->SE_Play("puzzleStart");
  // The jump is requested before the camera flight and the window's "start" animation, so these
  // are visible only while this scene remains after the request.
  Jump(sceneManager::SCENE_NAME_CODE_puzzleScene);
  if (stageSelectCamera) stageSelectCamera->Play_CameraInToPlanet();
  if (demoWindowAniCon) demoWindowAniCon->Play("start", 0, 0);
}

void stageSelectManager::PushHighScoreReplay() {
  // Blocks a second press. The flag is raised only after the check for a stored play, so a press
  // on a stage without one does not use it up.
  if (isPushHighScoreReplay) return;
  if (saveData::Get_HighScorePlayCode(coreManager::stageID()).empty()) return;
  isPushHighScoreReplay = true;
  // Has to be set before PushStartButton, which requests the puzzle scene.
  coreManager::SetIsPlayHighScoreReplay(true);
  PushStartButton();
}

// Moves the view by _plus worlds. The upper bound is inclusive: with openWorldLength 2, worlds 0
// to 2 can be viewed and a step to 3 is refused. Without a worldDotManager the bound is 0.
void stageSelectManager::PushWorldMoveButton(int _plus) {
  const int target = coreManager::viewWorldID() + _plus;
  const int open = worldDotManager ? worldDotManager->openWorldLength : 0;
  if (target < 0 || target > open) return;
  // Changed first, since the camera call and the reloads below read the new world from
  // coreManager.
  coreManager::ChangeViewWorldID_plus(_plus);
  if (stageSelectCamera) stageSelectCamera->SelectWorldPlanet(coreManager::viewWorldID());
  if (stageSelectPanel) stageSelectPanel->ReloadStageButtonSET();
  ReloadWorldView();
  ReloadPlanetName();
  if (isOpen_DemoWindowAniCon && demoWindowAniCon) demoWindowAniCon->Play("close", 0, 0);
  isOpen_DemoWindowAniCon = false;
  if (sceneManager) sceneManager->SE_Play("worldSelect");
  // The play button stays hidden until a stage is picked again, when PushStageSelectButton scales
  // it back to 1.
  Scale(playButton, 0);
}

void stageSelectManager::ReloadWorldMoveButton() {
  const int view = coreManager::viewWorldID();
  SetOn(moveWorldLeft, view > 0);
  // The test against 7 comes first, so the index view + 1 does not pass 7.
  SetOn(moveWorldright, view < 7 && saveData::saveData_isOpenLockWorld[view + 1]);
}

void stageSelectManager::ReloadPlanetName() {
  if (!planetNameText) return;
  const int language = std::min<int>(coreManager::languageType(), 2);
  // The names lie in one flat list, three languages per world: world 2 in Chinese is 2 * 3 + 2 =
  // 8.
  const int index = coreManager::viewWorldID() * 3 + language;
  if (index >= 0 && index < static_cast<int>(puzzleData::planetName.size())) {
    planetNameText->text = puzzleData::planetName[index];
  }
}

void stageSelectManager::PushFooterMenuButton(const std::string& menuName) {
  StageSelectMenuType type;
  if (menuName == "puzzle") {
    // Returns early so that the demo window stays as it is; the other menus close it.
    OpenStageSelectMenu(puzzle);
    return;
  } else if (menuName == "story") {
    type = story;
  } else if (menuName == "challenge") {
    type = challenge;
  } else if (menuName == "option") {
    type = option;
  } else {
    eng::Log::Error("エラー発生！！！");
    return;
  }
  OpenStageSelectMenu(type);
  if (isOpen_DemoWindowAniCon && demoWindowAniCon) demoWindowAniCon->Play("close", 0, 0);
}

void stageSelectManager::OpenStageSelectMenu(StageSelectMenuType _type) {
  stageSelectMenuType = _type;
  // Positions are compared with the enum value, so this order has to match StageSelectMenuType.
  eng::Object* menus[] = {stageSelectMenu_puzzle, stageSelectMenu_story, stageSelectMenu_challenge,
                          stageSelectMenu_option};
  for (int i = 0; i < 4; ++i) {
    if (!menus[i]) continue;
    Scale(menus[i], i == _type ? 1.0f : 0.0f);
    if (i != _type) continue;
    if (auto* animation = menus[i]->GetComponent<eng::Animation>()) {
      animation->Play("stageSelectMenuItem_open");
    }
  }
}

void stageSelectManager::OpenPopUp_RecordManager() {
  // Found by name on first use and kept. This animator belongs to the record list, not to the
  // detail window that popUp_recordManager opens itself.
  if (!popUp_recordManagerAnicon) {
    if (eng::Object* o = eng::Scene::Find("popUp_recordManager")) {
      popUp_recordManagerAnicon = o->GetComponent<eng::Animator>();
    }
  }
  if (popUp_recordManagerAnicon) popUp_recordManagerAnicon->Play("open", 0, 0);
}

void stageSelectManager::PushBackToTitleButton() {
  Jump(sceneManager::SCENE_NAME_CODE_titleScene);
}

void stageSelectManager::PushDebugButton_SaveDateDelete() {
  eng::Log::Info("SAVEDATADELETE");
  // Nothing on this map is refreshed here; the planets and locks are read again by Start when the
  // scene is next opened.
  saveData::DeleteAllSaveData();
  Jump(sceneManager::SCENE_NAME_CODE_titleScene);
}

void stageSelectManager::PushDebugButton_AllStageClear() {
  for (int id = 0; id <= 99; ++id) saveData::Save_StageClear(id, saveData::perfect);
  Jump(sceneManager::SCENE_NAME_CODE_titleScene);
}

void stageSelectManager::PushDebugButton_WorldClear(int worldID) {
  // Ten ids per world, such as 30 to 39 for world 3, each saved as perfect.
  for (int id = 10 * worldID; id <= 10 * worldID + 9; ++id) {
    saveData::Save_StageClear(id, saveData::perfect);
  }
  Jump(sceneManager::SCENE_NAME_CODE_titleScene);
}

void stageSelectManager::PushDebugButton_AllAutoPlay() {
  // Sets the flag only and stays in the scene, unlike the other debug buttons.
  coreManager::SetIsDebugAutoPlay(true);
}

void stageSelectManager::PushDebugButton_RankingTest() {
  Jump("rankingTestScene");
}

void stageSelectManager::PushDebugButton_GSSDataServerTest() {
  Jump("gssDataServerTestScene");
}
