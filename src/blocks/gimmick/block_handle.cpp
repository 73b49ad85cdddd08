/*
 * Opens the handle button for a character beside the block and, on a turn, gives the handle model
 * a spin that dies away by itself. Base_HandleGimmick_Rotate only sets rotateSpeed; CT_Spin,
 * started once in Start, reads it each frame, turns the model and lowers the speed.
 */
#include "blocks/gimmick/block_handle.h"

#include <cmath>

#include "blocks/gimmick/gimmickParts.h"
#include "core/coreManager.h"
#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/turnSnapshot.h"
#include "ui/puzzle/actionButtonManager.h"

void block_handle::Start() {
  BaseStart();
  if (puzzleManager) {
    const eng::Color c = puzzleManager->Get_GimmickColor(color, puzzleManager::normal);
    gimmickParts::PaintAll(object()->FindChild("model_handle/handle/gimmickColor"), c);
    gimmickParts::PaintSlot(object()->FindChild("model_handle/dai"), 1, c);
  }
  handleObject = object()->FindChild("model_handle/handle");
  StartRoutine(CT_Spin());
  canPass = false;
}

void block_handle::Base_NearChara_Start() {
  // Remembered so that Base_NearChara_End closes the button for the same character it was opened
  // for.
  buttonOpenChara = base_nearChara;
  if (puzzleManager)
    puzzleManager->ActionButton_Open(actionButtonManager::handle, color, buttonOpenChara);
  canUseHandle = true;
}

void block_handle::Base_NearChara_End() {
  if (puzzleManager)
    puzzleManager->ActionButton_Close(actionButtonManager::handle, color, buttonOpenChara);
  canUseHandle = false;
}

void block_handle::Base_HandleGimmick_Rotate(bool _isPlus) {
  // Without a character beside it a handle ignores the turn, so nothing is spun, played or counted
  // there.
  if (!isNearChara || !base_nearChara) return;
  auto* chara = base_nearChara->GetComponent<puzzleCharaBase>();
  if (chara) chara->SetLookAt(object()->position() - base_nearChara->position());
  if (!SE) SE = gimmickParts::Sound(object(), "SE");
  rotateSpeed = _isPlus ? -1.0f : 1.0f;
  if (SE) SE->pitch = _isPlus ? 0.9f : 1.0f;
  if (chara) {
    chara->PlayAnimation_Public(
        _isPlus ? "gimmickOperation_handleRight" : "gimmickOperation_handleLeft", false);
  }
  if (SE) SE->Play();
  coreManager::PlusRecordCount(coreManager::gimmickCount_handle, 1);
}

eng::Routine block_handle::CT_Spin() {
  while (true) {
    const float dt = eng::Time::deltaTime();
    // Up to 0.1 the speed snaps to 0; otherwise the steps of 2 * dt would swing back and forth
    // around zero.
    if (std::abs(rotateSpeed) > 0.1f) {
      if (handleObject) {
        // The cube keeps the sign and lets the spin fade quickly: 700 degrees per second at speed
        // 1, but 87.5 at 0.5.
        const float degrees = rotateSpeed * rotateSpeed * rotateSpeed * dt * 700;
        handleObject->SetRotation(glm::angleAxis(glm::radians(degrees), eng::kUp) *
                                  handleObject->rotation());
      }
      rotateSpeed += rotateSpeed > 0 ? -2 * dt : 2 * dt;
    } else {
      rotateSpeed = 0;
    }
    co_await eng::NextFrame();
  }
}

void block_handle::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.Rule(canUseHandle);
  io.RuleRef(buttonOpenChara);
  io.LookPose(handleObject);
  if (io.loading()) rotateSpeed = 0;
}
