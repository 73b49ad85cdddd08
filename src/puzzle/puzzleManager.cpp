/*
 * Runs one puzzle attempt around playCondition, which says whether input is taken, and
 * condition_waitTime, which a per-frame routine counts down to end a wait. Actions are recorded in
 * the play code, turn ends drive the blocks and the world event, and Clear judges the steps
 * against the target and saves the result. A miss leads into the same reset routine as the reset
 * button and the replay. Routines spread miss and reset over time, so flags and handles mark them
 * as under way, and TurnState uses these when a snapshot is taken or loaded.
 */
#include "puzzle/puzzleManager.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "blocks/gimmick/block_ball.h"
#include "core/coreManager.h"
#include "core/saveData.h"
#include "core/sceneManager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "events/puzzleEventManager.h"
#include "online/RankingManager.h"
#include "puzzle/clearManager.h"
#include "puzzle/eventTurn.h"
#include "puzzle/playCode.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/puzzleCharaManager.h"
#include "puzzle/stepCountManager.h"
#include "puzzle/turnSnapshot.h"
#include "stage/blockManager.h"
#include "stage/puzzleData.h"
#include "stage/stageCreateManager.h"
#include "ui/puzzle/actionButtonManager.h"
#include "ui/puzzle/puzzleBackGround.h"
#include "ui/puzzle/puzzleCamera.h"
#include "ui/puzzle/stageClearMenu.h"
#include "ui/puzzle/tutorialPopUp.h"

namespace {

// Trigger turns of the world events, by EventType value.
constexpr std::array<int, 8> kEventTriggerTurn{0, 15, 10, 10, 10, 20, 5, 15};

// The controller whose ready observers the end-of-frame hook tells; one
// puzzle scene is open at a time.
puzzleManager* g_observed = nullptr;

}  // namespace

void puzzleManager::Start() {
  saveData::Load_CountRecord();
  PlayPuzzleBGM();
  BaseStart();
  StartRoutine(CT_Condition_WaitTime());
  // A high score replay skips the opening, which would put canAction over the autoPlay set further
  // down.
  if (!coreManager::isPlayHighScoreReplay()) StartRoutine(CT_Open());

  const int stageID = coreManager::stageID();
  // Stage ids count from 0 and the label from 1, so id 74 reads "Puzzle 75".
  if (puzzleIDText) puzzleIDText->text = "Puzzle " + std::to_string(stageID + 1);
  const std::string code = stageCreateManager::PuzzleCodeFor(stageID);
  const std::string stepCode = puzzleData::GetPuzzleCode(code, puzzleData::stepCode);
  targetStep = stepCode.empty() ? 0 : std::atoi(stepCode.c_str());
  if (puzzleBackGround) {
    puzzleBackGround->SetBackGround(puzzleData::GetPuzzleInfo(stageID, puzzleData::getBGdesign));
  }
  if (eng::Object* o = eng::Scene::Find("stageCreateManager")) {
    if (auto* creator = o->GetComponent<stageCreateManager>()) creator->Start_FromPuzzleManager();
  }

  if (coreManager::isPlayHighScoreReplay()) {
    Clear_EnableObjects();
    // Marked as cleared from the start, so the replayed actions are not appended to the saved play
    // code they are read from.
    isClear_ = true;
    playCode = saveData::Get_HighScorePlayCode(stageID);
    playCondition = autoPlay;
  }
  if (coreManager::isDebug() && debugMenuObject) debugMenuObject->SetActive(true);
  if (stageID == 74) coreManager::SetIsDebugAutoPlay(false);
}

void puzzleManager::OnDestroy() {
  if (g_observed == this) g_observed = nullptr;
}

// ---- ready for the next action

bool puzzleManager::IsReadyForNextAction() const {
  // autoPlay counts as ready too, so observers also hear of the turns of a replay.
  return (playCondition == canAction || playCondition == autoPlay) && IsSettled();
}

bool puzzleManager::IsSettled() const {
  if (isRunning_Reset || !puzzleCharaManager) return false;
  for (const puzzleCharaBase* c : puzzleCharaManager->useChara) {
    // The position is compared exactly. A move therefore has to end by putting the character on
    // moveToPos itself; a tiny remainder would keep the puzzle unsettled and the ready observers
    // silent.
    if (c->isMoveToing || c->isFall || c->isFreeze || c->isRunning_CrimeAnimation ||
        c->checkFallCount > 0 || c->object()->position() != c->moveToPos) {
      return false;
    }
  }
  for (const block_ball* b : puzzleCharaManager->ballList) {
    if (b->isMoveToing || b->isFall || b->checkFallCount > 0) return false;
  }
  return true;
}

void puzzleManager::AddReadyObserver(std::function<void()> observer) {
  // Frame hooks outlive scenes, so one is added per process; it costs
  // nothing while no controller is observed.
  static const bool hooked = [] {
    eng::Engine::AddFrameHook(&puzzleManager::NotifyReadyObservers);
    return true;
  }();
  (void)hooked;
  readyObservers_.push_back(std::move(observer));
  // The controller that last added an observer is the one watched; its wasReady_ starts as false,
  // so the first ready frame brings a call.
  g_observed = this;
}

void puzzleManager::NotifyReadyObservers() {
  puzzleManager* pm = g_observed;
  if (!pm) return;
  const bool ready = pm->IsReadyForNextAction();
  // Only the change from not ready to ready counts. An action that starts and settles between two
  // runs of this hook shows no change and brings no call.
  const bool became = ready && !pm->wasReady_;
  pm->wasReady_ = ready;
  if (!became) return;
  // The vector is being walked here, so an observer must not add another one from inside its call.
  for (const auto& observer : pm->readyObservers_) observer();
}

// ---- condition and waiting

void puzzleManager::SetCondition_WaitTime(float _time) {
  // Waits overlap instead of adding up: with 0.4 s left, a request for 0.25 s changes nothing and
  // one for 1 s makes it 1 s.
  if (_time > condition_waitTime) {
    condition_waitTime = _time;
    playCondition = wait;
  }
}

void puzzleManager::Condition_WaitTime_zero() {
  // A replay of this scene's own clear also comes back as canAction here; isClear_ keeps its
  // actions out of the play code.
  playCondition = coreManager::isPlayHighScoreReplay() ? autoPlay : canAction;
}

// With 0.02 s left and frames of 0.016 s, the time goes to 0.004, then to -0.012, and the third
// frame releases the wait. A remaining time of exactly 0 matches neither test, which is why the
// wait a scene opens with lasts until CT_Open ends it, unless something sets a time before that.
eng::Routine puzzleManager::CT_Condition_WaitTime() {
  for (;;) {
    // Release before the subtraction: a wait ends on the first frame that
    // starts with the remaining time negative.
    if (playCondition == wait && condition_waitTime < 0) Condition_WaitTime_zero();
    if (condition_waitTime > 0) condition_waitTime -= eng::Time::deltaTime();
    co_await eng::NextFrame();
  }
}

eng::Routine puzzleManager::CT_Open() {
  co_await eng::Wait(2.0f);
  // Set directly, without going through the wait time, because the opening wait has none to run
  // out.
  playCondition = canAction;
  CheckTutorial();
  if (tutorialPopUp) tutorialPopUp->SetActiveTutorialItems();
}

// ---- turns and steps

void puzzleManager::TurnStart() {
  if (blockManager) blockManager->BlockBaseAction_TurnStart();
}

void puzzleManager::TurnEnd() {
  ++turnEndCount;
  // The blocks finish their turn before the event counter moves on, so an event that triggers on
  // this turn meets the field as the turn left it.
  if (blockManager) blockManager->BlockBaseAction_TurnEnd();
  if (puzzleEvent != EventType::none && eventTurn) {
    eventTurn->NextEventTurn();
    if (eventTurn->IsEventTurnAction()) PlayPuzzleEventAction();
  }
}

void puzzleManager::StepPlus() {
  step += 1;
  if (!stepCountManager) return;
  // Tested for equality, so each animation starts on one step as the count climbs by 1: with a
  // target of 30, the alert at step 20 and the miss at step 31.
  if (step == targetStep - 10) stepCountManager->TargetStep_PlayAnimation(stepCountManager::alert);
  if (step == targetStep + 1) stepCountManager->TargetStep_PlayAnimation(stepCountManager::miss);
}

// ---- colour circuits

bool* puzzleManager::CircuitFlag(colorType _color) {
  // The one mapping from colour to flag, shared by the setter, the getter, the reset and the
  // snapshot. A new colour also has to join the colour lists in CT_Reset and TurnState. Null
  // stands for no circuit, and callers that take a colour from outside test for it.
  switch (_color) {
    case green:
      return &isOnSwitchGimmick_Green;
    case red:
      return &isOnSwitchGimmick_Red;
    case blue:
      return &isOnSwitchGimmick_Blue;
    case yellow:
      return &isOnSwitchGimmick_Yellow;
    case orange:
      return &isOnSwitchGimmick_Orange;
    case pink:
      return &isOnSwitchGimmick_Pink;
    case purple:
      return &isOnSwitchGimmick_Purple;
    default:
      return nullptr;
  }
}

void puzzleManager::SwitchGimmick_PushButton(colorType _color, bool _isPush) {
  bool* flag = CircuitFlag(_color);
  if (!flag) return;
  // Another pressed floor button of the colour still holds the circuit.
  if (!_isPush && blockManager && blockManager->IsPushAnotherGimmickButton(_color)) return;
  *flag = _isPush;
}

bool puzzleManager::Get_IsOnSwitchGimmick(colorType _color) const {
  // The cast lets the const getter share CircuitFlag; the flag is only read through it.
  const bool* flag = const_cast<puzzleManager*>(this)->CircuitFlag(_color);
  return flag && *flag;
}

eng::Color puzzleManager::Get_GimmickColor(colorType _color, lightType _light) const {
  eng::Color c;
  switch (_color) {
    case green:
      c = gimmickColor_green;
      break;
    case red:
      c = gimmickColor_red;
      break;
    case blue:
      c = gimmickColor_blue;
      break;
    case yellow:
      c = gimmickColor_yellow;
      break;
    case orange:
      c = gimmickColor_orange;
      break;
    case pink:
      c = gimmickColor_pink;
      break;
    case purple:
      c = gimmickColor_purple;
      break;
    default:
      return eng::Color(0, 0, 0, 0);
  }
  // Dark scales the alpha along with the colour, so green (0.35, 0.8, 0.35, 1) becomes (0.21,
  // 0.48, 0.21, 0.6). The colour none has already returned as fully transparent.
  if (_light == dark) c = eng::Color(c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a * 0.6f);
  return c;
}

// ---- water

void puzzleManager::ChangeWaterLevel(int changeToWaterLevel) {
  // Measured before waterLevel is overwritten below. From level 0 to 3 it is 3 * 0.25 + 0.25 = 1
  // s; setting the level it already has still takes 0.25 s. The same delay closes input and stops
  // the sound.
  const float delay = static_cast<float>(std::abs(waterLevel - changeToWaterLevel)) * 0.25f + 0.25f;
  if (condition_waitTime < delay) {
    condition_waitTime = delay;
    playCondition = wait;
  }
  waterLevel = changeToWaterLevel;
  if (blockManager) blockManager->BlockAction_ChangeWaterLevel(changeToWaterLevel);
  if (sceneManager) {
    sceneManager->SE_Play("waterUp", 0);
    sceneManager->SE_Stop("waterUp", delay);
  }
}

// ---- world event

void puzzleManager::ActiveEventTurn(EventType _type) {
  puzzleEvent = _type;
  const int t = static_cast<int>(_type);
  // The range test keeps the index inside the table. Event 6 opens a counter of 5 turns; none
  // opens no counter, though the event manager is still told.
  if (t >= 1 && t <= 7 && eventTurn) eventTurn->OpenEventTurn(kEventTriggerTurn[t], 0);
  if (puzzleEventManager) puzzleEventManager->ActivePuzzleEvent();
}

void puzzleManager::PlayPuzzleEventAction() {
  if (puzzleEventManager) puzzleEventManager->PuzzleEvent_Play();
  if (blockManager) blockManager->BlockAction_EventTriggerPlay();
}

void puzzleManager::ResetPuzzleEvent() {
  if (puzzleEventManager) puzzleEventManager->PuzzleEvent_Reset();
}

// ---- action button

void puzzleManager::ActionButton_Open(int _actionType, colorType _color,
                                      eng::Object* _openCharaObject) {
  actionbuttonGimmickColor = _color;
  if (actionButtonManager) {
    actionButtonManager->Open(static_cast<actionButtonManager::type>(_actionType), _color,
                              _openCharaObject);
  }
}

void puzzleManager::ActionButton_Close(int _actionType, colorType _color,
                                       eng::Object* _openCharaObject) {
  if (actionButtonManager) {
    actionButtonManager->Close(static_cast<actionButtonManager::type>(_actionType), _color,
                               _openCharaObject);
  }
}

void puzzleManager::ActionButton_SwitchGimmick_Change(colorType _color) {
  // Asks for the opposite of the present state. Switching off can be refused while a floor button
  // holds the circuit, but the action is recorded either way, so a replay repeats the same
  // presses.
  SwitchGimmick_PushButton(_color, !Get_IsOnSwitchGimmick(_color));
  PlusPlayCode_SwitchGimmick(_color);
  // A circuit can take floor away.
  if (puzzleCharaManager) puzzleCharaManager->ReloadCheckFall();
}

void puzzleManager::ActionButton_KeyLockGimmick_Open(colorType _color) {
  // Separate from the colour circuit that is flipped next; a reset clears both.
  isOpen_KeyLock = true;
  SwitchGimmick_PushButton(_color, !Get_IsOnSwitchGimmick(_color));
  PlusPlayCode_KeyLockGimmick(_color);
  if (puzzleCharaManager) puzzleCharaManager->ReloadCheckFall();
}

void puzzleManager::ActionButton_HandleGimmick_Rotate(colorType _color, bool _isPlus) {
  if (blockManager) blockManager->HandleGimmick_Rotate(_isPlus, _color);
  PlusPlayCode_HandleGimmick(_color, _isPlus);
}

// ---- play code recording

void puzzleManager::PlusPlayCode(const std::string& _plusActionName) {
  if (playCondition != canAction || isClear_) return;
  // The separator follows the last action too, so "mf" and then "cc" give "mf,cc,". Appending
  // needs no look at what is already there.
  playCode += _plusActionName + playCodeSeparationWord;
}

void puzzleManager::PlusPlayCode_Move(vector moveVec) {
  // The recorders repeat the guard of PlusPlayCode so that no code is built for an action that
  // will not be recorded.
  if (playCondition != canAction || isClear_) return;
  PlusPlayCode(playCode::MoveCode(moveVec));
}

void puzzleManager::PlusPlayCode_CharaChange() {
  if (playCondition != canAction || isClear_) return;
  PlusPlayCode(actionCode_charaChange);
}

void puzzleManager::PlusPlayCode_SwitchGimmick(colorType _color) {
  if (playCondition != canAction || isClear_) return;
  PlusPlayCode(playCode::SwitchCode(_color));
}

void puzzleManager::PlusPlayCode_HandleGimmick(colorType _color, bool _isPlus) {
  if (playCondition != canAction || isClear_) return;
  PlusPlayCode(playCode::HandleCode(_color, _isPlus));
}

void puzzleManager::PlusPlayCode_KeyLockGimmick(colorType _color) {
  if (playCondition != canAction || isClear_) return;
  PlusPlayCode(playCode::KeyCode(_color));
}

// ---- miss and reset

void puzzleManager::Miss() {
  coreManager::PlusRecordCount(coreManager::puzzleCount_miss, 1);
  // A reset leaves this count alone, so it adds up over the retries in the scene.
  ++missCount;
  if (sceneManager) sceneManager->SE_Play("puzzleMiss", 0);
  // The handle is kept so that TurnState can tell that a miss is pending and stop it when a
  // snapshot is loaded.
  miss_ = StartRoutine(CT_Miss());
}

eng::Routine puzzleManager::CT_Miss() {
  if (puzzleMissObject) puzzleMissObject->SetActive(true);
  if (condition_waitTime < 1) {
    condition_waitTime = 1;
    playCondition = wait;
  }
  co_await eng::Wait(1.0f);
  if (puzzleMissObject) puzzleMissObject->SetActive(false);
  // Goes through StartReset, so a reset already under way is not doubled; the new one closes input
  // for at least 0.4 s more.
  StartReset(true);
}

void puzzleManager::PushResetButton() {
  // Ignored during a wait, which also covers the pause of a miss and the opening. Reset, for
  // callers in code, has no such test.
  if (playCondition == wait) return;
  if (sceneManager) sceneManager->SE_Play("puzzleReset", 0);
  StartReset(true);
  coreManager::PlusRecordCount(coreManager::puzzleCount_reset, 1);
}

void puzzleManager::Reset(bool isResetPlayCode) {
  StartReset(isResetPlayCode);
}

void puzzleManager::StartReset(bool isResetPlayCode) {
  // A second reset while one runs is ignored (CT_Reset would end at once).
  if (!isRunning_Reset) reset_ = StartRoutine(CT_Reset(isResetPlayCode));
}

eng::Routine puzzleManager::CT_Reset(bool isResetPlayCode) {
  if (isRunning_Reset) co_return;
  isRunning_Reset = true;
  // Input stays closed for at least 0.4 s while the field is put back at 0.2 s, which leaves about
  // 0.2 s between the rebuilt field and the next action.
  if (condition_waitTime < 0.4f) {
    condition_waitTime = 0.4f;
    playCondition = wait;
  }
  if (cameraManager) cameraManager->PlayCamera_Reset();
  co_await eng::Wait(0.2f);
  // The circuits go off before the blocks are reset, so blocks that ask for their circuit during
  // the reset find it off. CircuitFlag is not null for the seven colours listed.
  for (colorType c : {green, red, blue, yellow, orange, pink, purple}) *CircuitFlag(c) = false;
  isOpen_KeyLock = false;
  if (puzzleCharaManager) puzzleCharaManager->ResetOperatingCharaID();
  step = 0;
  if (blockManager) blockManager->Reset();
  if (stepCountManager) stepCountManager->TargetStep_PlayAnimation(stepCountManager::stay);
  // A replay passes false, since the play code is what it is about to run.
  if (isResetPlayCode) playCode.clear();
  if (eventTurn) eventTurn->ResetEventTurn();
  ResetPuzzleEvent();
  isRunning_Reset = false;
}

// ---- clear

void puzzleManager::Clear() {
  // Comes before everything else, so a search that reaches the goal leaves recording, saves, menus
  // and the condition untouched.
  if (isRehearsal) return;
  coreManager::SetIsRecordCount(false);
  isRunningReplay = false;
  if (actionButtonManager) actionButtonManager->ClearClose();

  // Three ways to arrive here: the end of a high score replay, the end of a replay of this scene's
  // clear, and a first clear. The first two open the menu and return, so nothing is saved or sent
  // twice.
  if (coreManager::isPlayHighScoreReplay()) {
    if (playCondition == clear) return;
    eng::Log::Info("ClearCall");
    if (stageClearMenu) {
      stageClearMenu->OpenStageClearMenuButton(stageClearMenu::open, stageClearMenu::none,
                                               stageClearMenu::open);
    }
    playCondition = clear;
    return;
  }
  if (isClear_) {
    // The end of a replay of this scene's clear.
    if (stageClearMenu) {
      stageClearMenu->OpenStageClearMenuButton(stageClearMenu::open, stageClearMenu::open,
                                               stageClearMenu::open);
    }
    playCondition = clear;
    return;
  }
  if (playCondition == clear) return;

  playCondition = clear;
  if (cameraManager && puzzleCharaManager) {
    cameraManager->PlayCamera_ClearZoom(puzzleCharaManager->operatingChara);
  }
  if (sceneManager) {
    sceneManager->BGM_SmallVolumeAtTime(0.5f, 6.7f, 0.5f, 0);
    sceneManager->SE_Play("puzzleClear", 0);
  }
  if (stageClearObject) stageClearObject->SetActive(true);
  Clear_EnableObjects();

  const int stageID = coreManager::stageID();
  // Reaching the target exactly is still perfect: with a target of 12, 12 steps are and 13 are
  // not, in line with the miss animation at one step over.
  const bool isPerfect = step <= targetStep && !isHintUsed;
  // The clear, its perfect, score and play code land together.
  eng::Prefs::Batch saveTogether;
  if (isPerfect) {
    saveData::Save_StageClear(stageID, saveData::perfect);
    if (stepCountManager) stepCountManager->ActivePerfectObjects();
  } else {
    saveData::Save_StageClear(stageID, saveData::clear);
  }
  if (isHintUsed) saveData::Save_HintClear(stageID);
  StartRoutine(CT_Clear());
  if (!coreManager::isDebug() && !isHintUsed && RankingManager::Instance()) {
    // The text sent is the result and the play code, such as "Perfect:mf,mr,", with the step count
    // as the score.
    RankingManager::Instance()->SendScoreAsync(
        std::string(isPerfect ? "Perfect" : "Clear") + ":" + playCode, static_cast<float>(step),
        nullptr, stageID);
  }
  // The best result and its replay stay the player's own.
  const int highScore = saveData::Get_HighScore(stageID);
  // A high score of 0 means none is stored yet. An equal step count does not replace the old one,
  // so the earlier replay stays.
  if (!isHintUsed && (highScore == 0 || step < highScore)) {
    saveData::Save_HighScore_And_PlayCode(stageID, step, playCode);
  }
  // Set after the first-clear branch has done its saving; from now on Clear takes the replay path
  // and the play code no longer grows.
  isClear_ = true;
  if (coreManager::isDebug_AutoPlayDebug()) {
    coreManager::ChangeStageID_plus(1);
    if (sceneManager) sceneManager->JumpScene(sceneManager::SCENE_NAME_CODE_puzzleScene);
  }
}

eng::Routine puzzleManager::CT_Clear() {
  co_await eng::Wait(4.0f);
  if (stageClearMenu) {
    stageClearMenu->OpenStageClearMenuButton(stageClearMenu::open, stageClearMenu::open,
                                             stageClearMenu::open);
  }
}

void puzzleManager::Clear_EnableObjects() {
  if (eng::Object* menu = eng::Scene::Find("menuSET")) menu->SetLocalScale({0, 0, 0});
  if (eng::Object* pad = eng::Scene::Find("moveButtonOrigine")) {
    // Moves the pad right by 99 screen widths, 190080 on a screen 1920 wide, besides scaling it to
    // nothing. The shift adds to the present position, so a second call would push it further.
    pad->SetPosition(pad->position() +
                     eng::Vec3(static_cast<float>(eng::Screen::width()) * 99.0f, 0, 0));
    pad->SetLocalScale({0, 0, 0});
  }
}

// ---- scene buttons

void puzzleManager::Exit() {
  // The flag is not lowered again in this class, so repeated presses give one save and one scene
  // change.
  if (isExitRunning) return;
  isExitRunning = true;
  saveData::Save_CountRecord();
  if (cameraManager) cameraManager->PlayCamera_ExitStage();
  if (sceneManager) sceneManager->JumpScene(sceneManager::SCENE_NAME_CODE_stageSelectScene);
}

void puzzleManager::PushReplayButton() {
  if (playCondition == autoPlay || isRunningReplay) return;
  isRunningReplay = true;
  // Passing false keeps the play code. The flag above blocks a second press until Clear lowers it
  // at the end of the replay.
  StartReset(false);
  if (puzzleCharaManager) puzzleCharaManager->StartAutoPlay();
  playCondition = autoPlay;
  if (stageClearMenu) {
    stageClearMenu->OpenStageClearMenuButton(stageClearMenu::close, stageClearMenu::close,
                                             stageClearMenu::close);
  }
  if (clearManager) clearManager->CloseClear();
}

void puzzleManager::PushNextStagebutton() {
  // Without this latch, a second press before the scene changes would add 1 to the stage id again
  // and skip a stage.
  if (isRunningPushNextStageButton) return;
  isRunningPushNextStageButton = true;
  coreManager::ChangeStageID_plus(1);
  if (sceneManager) sceneManager->JumpScene(sceneManager::SCENE_NAME_CODE_puzzleScene);
}

void puzzleManager::PushDebugButton_NextStage(int plusID) {
  coreManager::ChangeStageID_plus(plusID);
  if (sceneManager) sceneManager->JumpScene(sceneManager::SCENE_NAME_CODE_puzzleScene);
}

void puzzleManager::PushDebugButton_JumpStage() {
  const std::string text = debugJumpToStageIDText ? debugJumpToStageIDText->text : "";
  char* end = nullptr;
  const long id = std::strtol(text.c_str(), &end, 10);
  // The whole text must be a number: "12a" stops at the "a" and is refused. Empty text needs its
  // own test, because there the end pointer already stands on the terminator.
  if (text.empty() || *end != '\0') {
    eng::Log::Warn("debug jump: '" + text + "' is not a stage id");
    return;
  }
  coreManager::ChangeStageID_direct(static_cast<int>(id));
  if (sceneManager) sceneManager->JumpScene(sceneManager::SCENE_NAME_CODE_puzzleScene);
}

void puzzleManager::CheckTutorial() {
  if (tutorialPopUp) tutorialPopUp->CheckTutorialOpen();
}

void puzzleManager::PlayPuzzleBGM() {
  // The opening plays the music before BaseStart, so look the scene manager up here.
  if (!sceneManager) BaseStart();
  if (sceneManager) {
    sceneManager->BGM_Play(puzzleData::GetPuzzleInfo(coreManager::stageID(), puzzleData::getBGM));
  }
}

// The same calls write and read a snapshot, so the two directions cannot drift apart; a new field
// of the turn is added once, before the loading test. What follows that test repairs state that
// the snapshot does not carry.
void puzzleManager::TurnState(turnStateIo& io) {
  if (isClear_ || playCondition == clear) io.Busy("the stage is cleared");
  if (isRunning_Reset) io.Busy("a retry is under way");
  if (miss_ && IsRoutineRunning(miss_)) io.Busy("a miss is under way");
  io.Counters(step, missCount, playCode);
  for (colorType c : {green, red, blue, yellow, orange, pink, purple}) io.Rule(*CircuitFlag(c));
  io.Rule(isOpen_KeyLock);
  io.Rule(waterLevel);
  io.Look(condition_waitTime);
  io.RuleEnum(playCondition);
  // Goes through a local int, which is why loading has to copy it back into the enum below.
  int color = actionbuttonGimmickColor;
  io.Look(color);
  if (!io.loading()) return;
  actionbuttonGimmickColor = static_cast<colorType>(color);
  for (eng::RoutineHandle* h : {&miss_, &reset_}) {
    // A miss or reset left running would wake later and reset the turn that was just loaded.
    if (*h) StopRoutine(*h);
    *h = {};
  }
  // A reset stopped halfway does not reach its own last line. Left true, the flag would make
  // StartReset ignore later resets and keep IsSettled false.
  isRunning_Reset = false;
  if (puzzleMissObject) puzzleMissObject->SetActive(false);
  if (isClear_) {
    // Only tools go back past a clear (the controls are gone by then): the
    // attempt is before its clear again.
    isClear_ = false;
    if (stageClearObject) stageClearObject->SetActive(false);
  }
  // The step display follows from the restored count, so it is worked out anew instead of being
  // stored.
  if (stepCountManager) stepCountManager->ShowTargetFor(step, targetStep);
}
