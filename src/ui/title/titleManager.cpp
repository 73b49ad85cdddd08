/*
 * Sets up the title screen from the save data and handles its buttons. Start loads the save before
 * the goal pieces, medals and login text are derived from it, then leaves a routine running for
 * the hidden debug access. PushDebugButton and that routine share debugActiveTime: presses raise
 * it, the routine drains it frame by frame and opens the debug window, and PushSecretCode then
 * checks what was typed there.
 */
#include "ui/title/titleManager.h"

#include <algorithm>
#include <string>

#include "core/coreManager.h"
#include "core/gameSettings.h"
#include "core/saveData.h"
#include "core/sceneManager.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/inputField.h"
#include "engine/ui/text.h"
#include "online/RankingManager.h"

void titleManager::Start() {
  BaseStart();
  if (sceneManager) sceneManager->BGM_Play("title");
  saveData::Load();
  saveData::ReloadSumPoint();
  SetPieceLength(saveData::clearPoint < 2 ? 1 : saveData::clearPoint);
  const bool allClear = saveData::Get_isStageClear(74);
  const bool allPerfect = saveData::Get_isStagePerfect_range(0, 74);
  for (eng::Object* o : CompleteClear_object) o->SetActive(allClear);
  for (eng::Object* o : CompletePerfect_object) o->SetActive(allPerfect);
  StartRoutine(CT_DebugTimer());
  if (RankingManager* ranking = RankingManager::Instance()) {
    ranking->CountDailyLogin();
  } else {
    eng::Log::Warn("titleManager: no RankingManager in the scene; the login day is not counted");
  }
  ShowLoginDays();
}

// Hides children from the front: with 10 children and length 3, children 0 to 6 go and the last
// three stay. A length of 12 still hides one. Nothing is switched back on here, and a length of 0
// would hide them all, which is why Start passes at least 1.
void titleManager::SetPieceLength(int length) {
  if (!pieceSet) return;
  const int n = pieceSet->childCount();
  const int hidden = std::max(1, n - length);
  for (int i = 0; i < n && i < hidden; ++i) pieceSet->GetChild(i)->SetActive(false);
}

void titleManager::PushStartButton() {
  if (sceneManager) sceneManager->JumpScene(sceneManager::SCENE_NAME_CODE_stageSelectScene);
  if (SE_titleStart) SE_titleStart->SetActive(true);
}

void titleManager::PushDebugButton() {
  debugActiveTime += 1;
}

void titleManager::PushSecretCode() {
  // A text that does not match leaves the window and the focus as they are, so another try is
  // possible.
  if (!inputField || inputField->text() != gameSettings::Get().debugAccessCode) return;
  if (debugWindowObject) debugWindowObject->SetActive(false);
  eng::InputField::ClearFocus();
  coreManager::SetIsDebug(true);
}

eng::Routine titleManager::CT_DebugTimer() {
  for (;;) {
    if (debugActiveTime > 0) {
      debugActiveTime -= eng::Time::deltaTime();
      // The drain is taken off first and the test is strict, so twenty presses are not enough: it
      // takes a twenty-first within about a second of the first. Clearing the count makes the next
      // opening need a full new run.
      if (debugActiveTime > kDebugOpenCount) {
        debugActiveTime = 0;
        if (debugWindowObject) {
          debugWindowObject->SetActive(true);
          if (auto* a = debugWindowObject->GetComponent<eng::Animator>()) a->Play("open", 0, 0);
        }
        if (inputField) inputField->Focus();
      }
    }
    // Reached on every pass; without it the endless loop would never give the frame back.
    co_await eng::NextFrame();
  }
}

void titleManager::ShowLoginDays() {
  if (!loginDayText) return;
  const std::string n = std::to_string(saveData::Get_LoginDayCount());
  switch (coreManager::languageType()) {
    case coreManager::english:
      loginDayText->text = "Login day " + n;
      break;
    case coreManager::chinese:
      loginDayText->text = "登录第" + n + "天";
      break;
    default:
      loginDayText->text = "ログイン " + n + "日目";
      break;
  }
}
