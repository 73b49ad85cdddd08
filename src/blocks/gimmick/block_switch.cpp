/*
 * Opens the switch button for a character beside the block and throws a lever to its other side on
 * each colour change. Base_SwitchGimmick_Change flips the sign of toDeltaValue, and CT_Lever,
 * started once in Start, eases deltaValue after it and writes the lever's angle every frame. A
 * snapshot takes only the target, so a load puts the lever there without easing.
 */
#include "blocks/gimmick/block_switch.h"

#include <cmath>

#include "blocks/gimmick/gimmickParts.h"
#include "core/coreManager.h"
#include "engine/audio/audioSource.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/turnSnapshot.h"
#include "ui/puzzle/actionButtonManager.h"

void block_switch::Start() {
  BaseStart();
  if (puzzleManager) {
    gimmickParts::PaintSlot(object()->FindChild("model_switch/dai"), 1,
                            puzzleManager->Get_GimmickColor(color, puzzleManager::normal));
  }
  canPass = false;
  StartRoutine(CT_Lever());
}

eng::Routine block_switch::CT_Lever() {
  switchObject = object()->FindChild("gimmickSwitchLever");
  while (true) {
    if (std::abs(toDeltaValue - deltaValue) > 0.01f) {
      deltaValue =
          gimmickParts::SmoothStep(deltaValue, toDeltaValue, eng::Time::deltaTime() * delta);
    }
    // delta does two jobs: it scales the easing time above and is the lever's angle in degrees at
    // deltaValue 1. Changing it alters both the speed and the throw.
    if (switchObject) switchObject->SetLocalEulerAngles({0, 0, deltaValue * delta});
    co_await eng::NextFrame();
  }
}

void block_switch::Base_NearChara_Start() {
  // Kept so that the button is closed for the character it was opened for, whatever base_nearChara
  // holds by then.
  buttonOpenChara = base_nearChara;
  if (puzzleManager)
    puzzleManager->ActionButton_Open(actionButtonManager::switch_, color, buttonOpenChara);
  canUseHandle = true;
}

void block_switch::Base_NearChara_End() {
  if (buttonOpenChara) eng::Log::Info(buttonOpenChara->name());
  if (puzzleManager)
    puzzleManager->ActionButton_Close(actionButtonManager::switch_, color, buttonOpenChara);
  canUseHandle = false;
}

void block_switch::Base_SwitchGimmick_Change() {
  // The lever moves on every change that arrives; the gesture and the sound need a character
  // beside this switch.
  if (isNearChara && base_nearChara) {
    if (auto* chara = base_nearChara->GetComponent<puzzleCharaBase>()) {
      chara->SetLookAt(object()->position() - base_nearChara->position());
      chara->PlayAnimation_Public("gimmickOperation_switch", false);
    }
    if (!SE_R) SE_R = gimmickParts::Sound(object(), "SE_R");
    if (!SE_L) SE_L = gimmickParts::Sound(object(), "SE_L");
    // Chosen before the flip below, so the test sees the side that the lever is leaving.
    if (eng::AudioSource* se = toDeltaValue == 1 ? SE_R : SE_L) se->Play();
  }
  // Goes from 1 to -1 and back, which works only while the value is not 0.
  toDeltaValue = -toDeltaValue;
  coreManager::PlusRecordCount(coreManager::gimmickCount_switch, 1);
}

void block_switch::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.Rule(canUseHandle);
  io.RuleRef(buttonOpenChara);
  io.Look(toDeltaValue);
  if (!io.loading()) return;
  deltaValue = toDeltaValue;  // the lever at the end of its throw
  if (switchObject) switchObject->SetLocalEulerAngles({0, 0, deltaValue * delta});
}
