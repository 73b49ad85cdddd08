/*
 * Shows one stage's state on the select map and reacts to a press. The stage id is worked out once
 * from the button's place in its stageButtonSET, and the later lookups go through it. ReloadDesign
 * sets colour, icon, clear marks and lock from puzzleData and saveData, and starts an effect the
 * first time a new state is seen. SetLockDesign also decides isLock, which PushButton uses to
 * choose between the lock hint and passing the stage to stageSelectManager.
 */
#include "ui/select/stageButton.h"

#include <string>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "core/sceneManager.h"
#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "stage/puzzleData.h"
#include "ui/select/stageButtonSET.h"
#include "ui/select/stageSelectManager.h"

namespace {

// Off and on again: restarts the object's default animation and its sound.
void Replay(eng::Object* o) {
  if (!o) return;
  o->SetActive(false);
  o->SetActive(true);
  if (auto* sound = o->GetComponent<eng::AudioSource>()) sound->Play();
}

// Seconds between the start of a clear or perfect effect and its sound.
constexpr float kGetPieceSoundDelay = 2.3f;

}  // namespace

void stageButton::Start() {
  if (eng::Object* t = object()->FindChild("child/Text"))
    stageIDtext = t->GetComponent<eng::Text>();
  stageSelectManager = eng::Scene::FindComponentOn<::stageSelectManager>("stageSelectManager");
  SE_selectStageButton = object()->FindChild("SE_selectStageButton");
  SE_stageLock = object()->FindChild("SE_stageLock");
  // Resolves the id first, because the label below reads the stageID field directly.
  StageID();
  if (stageIDtext) stageIDtext->text = puzzleData::GetPuzzleInfo(stageID, puzzleData::getIDName);
  ReloadDesign();
}

// Keeps the result once it is known. In a set that starts at stage 20, the fourth child has
// sibling index 3 and becomes stage 23. Without a parent set the id stays -1 and the next call
// tries again.
int stageButton::StageID() {
  if (stageID != -1) return stageID;
  eng::Object* parent = object()->parent();
  auto* set = parent ? parent->GetComponent<stageButtonSET>() : nullptr;
  if (set) stageID = set->startStageID + object()->GetSiblingIndex();
  return stageID;
}

void stageButton::ReloadDesign() {
  SetButtonDesign();
  SetIconDesign();
  SetIsClearDesign();
  SetLockDesign();
}

void stageButton::Show(const char* path, bool on) {
  if (eng::Object* o = object()->FindChild(path)) o->SetActive(on);
}

// Turns on the world's colour under both the default and the event icon; SetIconDesign then
// chooses which of the two is visible.
void stageButton::SetButtonDesign() {
  const std::string w = puzzleData::GetPuzzleInfo(StageID(), puzzleData::getWorldID);
  if (eng::Object* o = object()->FindChild("child/iconDesign/default/worldColor/worldColor_" + w)) {
    o->SetActive(true);
    if (eng::Object* e = object()->FindChild("child/iconDesign/event/worldColor/worldColor_" + w)) {
      e->SetActive(true);
    }
  }
}

void stageButton::SetIconDesign() {
  const std::string kind = puzzleData::GetPuzzleInfo(StageID(), puzzleData::getType);
  // Any other kind leaves designType unchanged.
  if (kind == "puzzle") designType = defaultStage;
  if (kind == "event") designType = eventStage;
  eng::Object* icons = object()->FindChild("child/iconDesign");
  if (!icons) return;
  // Hides all the icons first, so at most the matching one is left on.
  for (eng::Object* c : icons->children()) c->SetActive(false);
  if (designType == defaultStage) Show("child/iconDesign/default", true);
  if (designType == eventStage) Show("child/iconDesign/event", true);
}

void stageButton::SetIsClearDesign() {
  const int id = StageID();
  // The save arrays hold kStageLength entries, and an unresolved id is -1.
  if (id < 0 || id >= saveData::kStageLength) return;
  if (saveData::saveData_isClear[id]) {
    Show("child/isClear", true);
    if (!saveData::saveData_isPlayGetAnimation_clear[id]) {
      if (getEffect_clear) getEffect_clear->SetActive(true);
      // Saved as soon as the effect starts, so a later reload does not play it again.
      saveData::Save_PlayGetAnimation(id, saveData::clear);
      StartRoutine(CT_GetPieceSound());
    }
  } else {
    Show("child/isClear", false);
  }
  if (saveData::saveData_isPerfect[id]) {
    Show("child/isPerfect", true);
    // Perfect replaces the clear mark, so this block has to run after the clear one, which
    // switches that mark on.
    Show("child/isClear", false);
    if (!saveData::saveData_isPlayGetAnimation_perfect[id]) {
      if (getEffect_perfect) getEffect_perfect->SetActive(true);
      saveData::Save_PlayGetAnimation(id, saveData::perfect);
      StartRoutine(CT_GetPieceSound());
    }
  } else {
    Show("child/isPerfect", false);
  }
}

eng::Routine stageButton::CT_GetPieceSound() {
  co_await eng::Wait(kGetPieceSoundDelay);
  if (auto* manager = eng::Scene::FindComponentOn<sceneManager>("sceneManager")) {
    manager->SE_Play("stageButton_getPiece");
  }
}

void stageButton::SetLockDesign() {
  const int id = StageID();
  const std::string need = puzzleData::GetPuzzleInfo(id, puzzleData::getNeedClear);
  const std::string needP = puzzleData::GetPuzzleInfo(id, puzzleData::getNeedPerfect);
  // "null" has to be ruled out before std::stoi, which throws on text that is not a number. A
  // stage without a condition keeps its current lock state.
  if (need == "null" || needP == "null" || std::stoi(need) == -1) return;
  const int needPerfect = std::stoi(needP);
  // Both conditions must hold, and -1 waives the perfect one. With need 30 and needPerfect -1, 30
  // clear points open the stage and 29 do not; with needPerfect 5, five perfect points are
  // required as well.
  if (saveData::clearPoint >= std::stoi(need) &&
      (needPerfect == -1 || saveData::perfectPoint >= needPerfect)) {
    Show("child/isLock", false);
    isLock = false;
    // The opening effect plays once per stage, guarded by its own save flag.
    if (id >= 0 && id < saveData::kStageLength && !saveData::saveData_isPlayLockOpenAnimation[id]) {
      if (effect_openLock) effect_openLock->SetActive(true);
      saveData::Save_PlayLockOpenAnimation(id, true);
    }
    return;
  }
  isLock = true;
  Show("child/isLock", true);
  const char* grid = "child/stageButtonLockInfo/frame/grid/";
  if (eng::Object* t = object()->FindChild(std::string(grid) + "clearObject/Text")) {
    if (auto* text = t->GetComponent<eng::Text>()) text->text = need;
  }
  eng::Object* perfect = object()->FindChild(std::string(grid) + "perfectObject");
  if (!perfect) return;
  perfect->SetActive(needPerfect != -1);
  if (eng::Object* t = perfect->FindChild("Text"); t && needPerfect != -1) {
    if (auto* text = t->GetComponent<eng::Text>()) text->text = needP;
  }
}

void stageButton::ReloadIsSelect() {
  if (isSelectObject) isSelectObject->SetActive(coreManager::stageID() == StageID());
}

// A locked stage stops here with the hint and its sound, so the manager's selected stage does not
// change.
void stageButton::PushButton() {
  if (isLock) {
    Replay(lockInfo);
    Replay(SE_stageLock);
    return;
  }
  Replay(SE_selectStageButton);
  if (stageSelectManager) stageSelectManager->PushStageSelectButton(StageID());
}
