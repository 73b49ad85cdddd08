/*
 * Creates the characters, passes move and change requests to the operated one, and replays a list
 * of action codes through the same entry points. operatingCharaID indexes useChara;
 * operatingChara, the icons and the icon camera follow from it and have to be updated with it.
 * Move and change requests are dropped while the puzzle manager waits or a character or ball is
 * still moving. CharaMoveComplete records a finished move and then starts the turn, and TurnState
 * saves or restores the characters together with the choice of the operated one.
 */
#include "puzzle/puzzleCharaManager.h"

#include <algorithm>

#include "blocks/gimmick/block_ball.h"
#include "core/coreManager.h"
#include "core/utility.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "puzzle/playCode.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaEffect.h"
#include "puzzle/puzzleManager.h"
#include "puzzle/replayGage.h"
#include "puzzle/turnSnapshot.h"
#include "stage/puzzleData.h"
#include "stage/stageCreateManager.h"
#include "ui/puzzle/moveButton.h"

using eng::Vec3;

void puzzleCharaManager::Start() {
  if (eng::Object* o = eng::Scene::Find("puzzleManager")) {
    puzzleManager = o->GetComponent<::puzzleManager>();
  }
  if (eng::Object* o = eng::Scene::Find("moveButton")) {
    moveButton = o->GetComponent<::moveButton>();
  }
  StartRoutine(CT_StartLine());
}

eng::Routine puzzleCharaManager::CT_StartLine() {
  co_await eng::Wait(0.1f);
  // Needs the characters to exist by now; with an empty useChara the call returns without
  // attaching the camera.
  ReloadCharaIconCameraObject();
  if (coreManager::isDebug_AutoPlayDebug()) {
    co_await eng::Wait(1.0f);
    StartAutoPlay();
  }
  if (coreManager::isPlayHighScoreReplay()) {
    co_await eng::Wait(1.0f);
    StartAutoPlay();
  }
}

// Only the number of ids matters here; their values are not read.
void puzzleCharaManager::CreateChara(const std::vector<int>& _createCharaID) {
  const int count = static_cast<int>(_createCharaID.size());
  eng::Log::Info("キャラクターの生成！" + std::to_string(count));
  // With no templates, charaTemplate.size() - 1 below would wrap to a huge value and the lookup
  // would run past the end.
  if (charaTemplate.empty()) {
    eng::Log::Error("puzzleCharaManager: no character template to create " + std::to_string(count) +
                    " characters from");
    return;
  }
  for (int i = 0; i < count; ++i) {
    // Characters past the last template are made from it (every one after kolu is sefi).
    const size_t t = std::min(static_cast<size_t>(i), charaTemplate.size() - 1);
    eng::Object* charaObject = eng::Resources::Instantiate(charaTemplate[t]);
    puzzleCharaBase* chara = charaObject ? charaObject->GetComponent<puzzleCharaBase>() : nullptr;
    if (!chara) {
      eng::Log::Error("puzzleCharaManager: template \"" + charaTemplate[t] +
                      "\" has no character component");
      continue;
    }
    if (eng::Object* effectObject = eng::Resources::Instantiate(charaEffect, charaObject)) {
      effectObject->SetLocalPosition({0, 0, 0});
      chara->puzzleCharaEffect = effectObject->GetComponent<::puzzleCharaEffect>();
      if (chara->puzzleCharaEffect) chara->puzzleCharaEffect->targetChara = charaObject;
    }
    // Numbered by position in useChara rather than by i, so a failed template leaves no gap: if
    // the second of three fails, the others get 0 and 1. Other methods rely on ID and index being
    // the same.
    chara->charaID = static_cast<int>(useChara.size());
    chara->charaType =
        chara->charaID == 0 ? puzzleCharaBase::chara_kolu : puzzleCharaBase::chara_sefi;
    chara->puzzleCharaManager = this;
    useChara.push_back(chara);
  }
  operatingChara = useChara.empty() ? nullptr : useChara[0];
}

// AutoPlayAction sends replayed moves through here too, so they meet the same checks as any other
// request.
void puzzleCharaManager::PushButton_Move(const std::string& _directionName) {
  if (puzzleManager && puzzleManager->playCondition == puzzleManager::wait) return;
  if (IsCharaRunning()) return;
  // Also covers an empty list: index 0 is not below size 0, so the lookup at the end is not
  // reached.
  if (operatingCharaID >= static_cast<int>(useChara.size())) return;
  Vec3 vec = eng::kUp;
  if (_directionName == "forward") {
    vec = {0, 0, 1};
  } else if (_directionName == "back") {
    vec = {0, 0, -1};
  } else if (_directionName == "right") {
    vec = {1, 0, 0};
  } else if (_directionName == "left") {
    vec = {-1, 0, 0};
  }
  useChara[operatingCharaID]->Action_Move(vec, "run", 6);
}

// Directions are compared exactly. A vector other than the four unit directions adds no play code,
// yet still goes through the step, the move count and TurnStart.
void puzzleCharaManager::CharaMoveComplete(Vec3 _vec, bool isStepPlus) {
  if (puzzleManager) {
    if (_vec == Vec3(0, 0, 1)) {
      puzzleManager->PlusPlayCode_Move(puzzleManager::forward);
    } else if (_vec == Vec3(0, 0, -1)) {
      puzzleManager->PlusPlayCode_Move(puzzleManager::back);
    } else if (_vec == Vec3(1, 0, 0)) {
      puzzleManager->PlusPlayCode_Move(puzzleManager::right);
    } else if (_vec == Vec3(-1, 0, 0)) {
      puzzleManager->PlusPlayCode_Move(puzzleManager::left);
    }
    if (isStepPlus) puzzleManager->StepPlus();
  }
  // Replayed moves do not add to the move records.
  if (!isAutoPlay) {
    coreManager::PlusRecordCount(
        operatingCharaID == 0 ? coreManager::moveCount_kolu : coreManager::moveCount_sefi, 1);
  }
  // Comes last, so the move's code and step are already passed on when the turn starts.
  if (puzzleManager) puzzleManager->TurnStart();
}

// Steps to the next character and wraps round: with two characters 0 becomes 1, then 0 again. All
// characters and icons are switched off first, so just one of each is switched on afterwards. It
// calls neither StepPlus nor TurnStart itself.
void puzzleCharaManager::PushButton_Change() {
  if (puzzleManager && puzzleManager->playCondition == puzzleManager::wait) return;
  if (IsCharaRunning() || useChara.empty()) return;
  for (puzzleCharaBase* c : useChara) c->Action_Active(false);
  for (eng::Object* icon : charaIcon) {
    if (icon) icon->SetActive(false);
  }
  operatingCharaID += 1;
  if (operatingCharaID >= static_cast<int>(useChara.size())) operatingCharaID = 0;
  if (puzzleManager) puzzleManager->PlusPlayCode_CharaChange();
  useChara[operatingCharaID]->Action_Active(true);
  if (operatingCharaID < static_cast<int>(charaIcon.size()) && charaIcon[operatingCharaID]) {
    charaIcon[operatingCharaID]->SetActive(true);
  }
  operatingChara = useChara[operatingCharaID];
  if (moveButton) moveButton->SetCharaForwardColor(operatingChara);
  ReloadCharaIconCameraObject();
  if (moveButton) moveButton->PlayCharaChangeUIEffect(operatingCharaID);
}

void puzzleCharaManager::TurnEnd() {
  for (puzzleCharaBase* c : useChara) c->TurnEnd();
  if (puzzleManager) puzzleManager->TurnEnd();
}

void puzzleCharaManager::ReloadCheckFall() {
  for (puzzleCharaBase* c : useChara) c->ReloadCheckFall();
  for (block_ball* b : ballList) b->ReloadCheckFall();
}

// Gates the buttons and paces the replay. Characters count while moving, frozen or falling; balls
// count only while isMoveToing is set.
bool puzzleCharaManager::IsCharaRunning() const {
  for (const puzzleCharaBase* c : useChara) {
    if (c->isMoveToing || c->isFreeze || c->isFall) return true;
  }
  for (const block_ball* b : ballList) {
    if (b->isMoveToing) return true;
  }
  return false;
}

// Gives the index in useChara, or -1 when the object belongs to none of them, so check the result
// before indexing.
int puzzleCharaManager::GetOperatingCharaID_FromOperatingChara(
    const eng::Object* _charaObject) const {
  for (size_t i = 0; i < useChara.size(); ++i) {
    if (useChara[i]->object() == _charaObject) return static_cast<int>(i);
  }
  return -1;
}

// Returns to the first character directly, without the running check or the play code entry of
// PushButton_Change.
void puzzleCharaManager::ResetOperatingCharaID() {
  operatingCharaID = 0;
  operatingChara = useChara.empty() ? nullptr : useChara[0];
  for (eng::Object* icon : charaIcon) {
    if (icon) icon->SetActive(false);
  }
  if (!charaIcon.empty() && charaIcon[0]) charaIcon[0]->SetActive(true);
  ReloadCharaIconCameraObject();
  // The flag keeps two follow routines from overlapping; a second reset within the 0.2 seconds
  // does not extend the first one's run.
  if (!isRunningLittleTime) StartRoutine(CT_littleTime());
}

void puzzleCharaManager::ReloadCharaIconCameraObject() {
  if (!charaIconCameraObject || operatingCharaID >= static_cast<int>(useChara.size())) return;
  eng::Object* chara = useChara[operatingCharaID]->object();
  // Parenting makes the camera travel with the character; the next two lines place it at the
  // character and turn it the same way. Call this again whenever operatingCharaID changes.
  charaIconCameraObject->SetParent(chara);
  charaIconCameraObject->SetPosition(chara->position());
  charaIconCameraObject->SetRotation(eng::LookRotation(chara->forward()));
}

eng::Routine puzzleCharaManager::CT_littleTime() {
  isRunningLittleTime = true;
  // The character snaps back to its start during the reset; the icon camera follows.
  for (double start = eng::Time::time(); eng::Time::time() - start < 0.2;) {
    ReloadCharaIconCameraObject();
    co_await eng::NextFrame();
  }
  isRunningLittleTime = false;
}

// ---- Auto play --------------------------------------------------------------

void puzzleCharaManager::StartAutoPlay() {
  // Has to come first, because CT_AutoPlay reads the size of actionCode once, at its start.
  PrepareAutoPlay();
  StartRoutine(CT_AutoPlay());
}

// Prefers the code held by puzzleManager and falls back to the stage's answer code when that is
// empty. The list is split once here, so codes recorded during the replay do not alter it.
void puzzleCharaManager::PrepareAutoPlay() {
  isAutoPlay = true;
  std::string source = puzzleManager ? puzzleManager->playCode : std::string();
  if (source.empty()) {
    // The layout's own code when a fixture layout stands in for the stage.
    source = puzzleData::GetPuzzleCode(stageCreateManager::PuzzleCodeFor(coreManager::stageID()),
                                       puzzleData::answerCode);
  }
  playCode = source;
  eng::Log::Info(std::to_string(
      utility::GetWordCount_FromText(playCode, puzzleManager::playCodeSeparationWord)));
  actionCode = utility::GetWord_FromText(playCode, puzzleManager::playCodeSeparationWord);
}

void puzzleCharaManager::AutoPlayAction(int _actionID) {
  if (_actionID < 0 || _actionID >= static_cast<int>(actionCode.size())) return;
  // Anything that is not an action, the empty element included, does nothing.
  const std::optional<playCode::Action> a = playCode::ParseAction(actionCode[_actionID]);
  if (!a) return;
  switch (a->kind) {
    case playCode::Action::move: {
      // Indexed by a->direction, so the order must match the numbering ParseAction gives: 0 is
      // forward and 3 is left.
      static const char* const kNames[4] = {"forward", "back", "right", "left"};
      PushButton_Move(kNames[a->direction]);
      break;
    }
    case playCode::Action::change:
      PushButton_Change();
      // Lengthens only the wait after this change, since CT_AutoPlay clears it before each action.
      autoPlayWaitTimePlus = 0.1f;
      break;
    case playCode::Action::lever:
    case playCode::Action::key:
      // A key hole in a replay toggles its circuit like a lever; the lock is not marked open.
      if (puzzleManager) puzzleManager->ActionButton_SwitchGimmick_Change(a->color);
      break;
    case playCode::Action::handle:
      if (puzzleManager) puzzleManager->ActionButton_HandleGimmick_Rotate(a->color, a->isPlus);
      break;
  }
}

// Plays the actions one by one, each after the field has come to rest, then waits for the current
// speed's delay.
eng::Routine puzzleCharaManager::CT_AutoPlay() {
  const int count = static_cast<int>(actionCode.size());
  if (replayGage) {
    replayGage->GageSetActive(true);
    replayGage->maxValue = count;
    replayGage->value = 0;
  }
  co_await eng::Wait(0.8f);
  for (int i = 0; i < count; ++i) {
    float quiet = 0;
    for (;;) {
      // Read anew each frame, so a speed change during the replay takes effect. The clamp keeps
      // the index within 0 to 2; without a gauge, entry 1 is used.
      const int speed = replayGage ? std::clamp(replayGage->replaySpeed, 0, 2) : 1;
      autoPlayWaitTime = replaySpeedValue[speed];
      const bool running = IsCharaRunning();
      // Adds up time without movement and starts over at any movement, so a brief pause between
      // two movements does not let the next action in. At 0.016 seconds a frame, the seventh still
      // frame gives 0.112 and passes the 0.1 limit.
      quiet = running ? 0 : quiet + eng::Time::deltaTime();
      const puzzleManager::condition c =
          puzzleManager ? puzzleManager->playCondition : puzzleManager::canAction;
      if ((c == puzzleManager::canAction || c == puzzleManager::autoPlay) && !running &&
          quiet > 0.1f) {
        break;
      }
      co_await eng::NextFrame();
    }
    autoPlayWaitTimePlus = 0;
    AutoPlayAction(i);
    // Called for ignored elements as well, because maxValue counts every element of the list.
    if (replayGage) replayGage->GageNext();
    co_await eng::Wait(autoPlayWaitTime + autoPlayWaitTimePlus);
  }
  co_await eng::Wait(1.0f);
  eng::Log::Info("AutoPlayEnd");
  // Only the replays of a cleared stage end in Clear(): a solution that did not reach
  // the goal must not be saved or sent as a clear.
  if (puzzleManager && puzzleManager->isClear()) puzzleManager->Clear();
  if (replayGage) replayGage->GageSetActive(false);
}

// One routine serves both saving and loading, so the order of the calls is the layout of the data:
// count, operated index, then each character.
void puzzleCharaManager::TurnState(turnStateIo& io) {
  int count = static_cast<int>(useChara.size());
  io.Rule(count);
  io.Rule(operatingCharaID);
  // Two characters accept index 0 or 1 and refuse 2. The count > 0 test lets a stage without
  // characters load with index 0. Failing here returns before any character reads its part.
  if (io.loading() && (count != static_cast<int>(useChara.size()) || operatingCharaID < 0 ||
                       (count > 0 && operatingCharaID >= count))) {
    io.Fail("the snapshot has other characters than this stage");
    return;
  }
  for (puzzleCharaBase* c : useChara) c->TurnState(io);
  if (!io.loading() || io.failed() || useChara.empty()) return;
  // The pointer, icons, camera and button colour are not stored, so after a successful load they
  // are rebuilt from the index.
  operatingChara = useChara[operatingCharaID];
  for (size_t i = 0; i < charaIcon.size(); ++i) {
    if (charaIcon[i]) charaIcon[i]->SetActive(static_cast<int>(i) == operatingCharaID);
  }
  ReloadCharaIconCameraObject();
  if (moveButton) moveButton->SetCharaForwardColor(operatingChara);
}
