/*
 * Reports a fixed level to the puzzle manager when a character steps on, and lowers the button
 * model for as long as isPush holds.
 */
#include "blocks/gimmick/block_waterButton.h"

#include <cmath>

#include "core/coreManager.h"
#include "engine/core/object.h"
#include "puzzle/turnSnapshot.h"

void block_waterButton::Start() {
  BaseStart();
  canPass = true;
  // A button at height 3 sets level 2.
  waterLevel = static_cast<int>(object()->position().y) - 1;
  buttonObject = object()->FindChild("buttonObject");
}

void block_waterButton::Base_OnChara_Start() {
  isPush = true;
  if (buttonObject) buttonObject->SetLocalPosition({0, -0.4f, 0});
  if (puzzleManager) puzzleManager->ChangeWaterLevel(waterLevel);
  coreManager::PlusRecordCount(coreManager::gimmickCount_waterButton, 1);
}

void block_waterButton::Base_OnChara_End() {
  isPush = false;
  if (buttonObject) buttonObject->SetLocalPosition({0, 0, 0});
}

void block_waterButton::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.Rule(isPush);
  // Only the model is updated on a load; each water column restores its own level.
  if (io.loading() && buttonObject) buttonObject->SetLocalPosition({0, isPush ? -0.4f : 0.0f, 0});
}
