/*
 * Keeps one open flag and shows or hides the flower child to match it; a load restores the flag
 * first and then redraws the child from it.
 */
#include "blocks/gimmick/block_flowerPot.h"

#include "core/coreManager.h"
#include "engine/core/object.h"
#include "puzzle/turnSnapshot.h"

void block_flowerPot::Start() {
  BaseStart();
  canPass = false;
  flowerObject = object()->FindChild("flowerObject");
  if (flowerObject) flowerObject->SetActive(false);
}

void block_flowerPot::OpenFlower() {
  // Counts each call, also when the flower is already open.
  coreManager::PlusRecordCount(coreManager::gimmickCount_flowerPot, 1);
  if (flowerObject) flowerObject->SetActive(true);
  isFlowerOpen = true;
}

void block_flowerPot::CloseFlower() {
  if (flowerObject) flowerObject->SetActive(false);
  isFlowerOpen = false;
}

void block_flowerPot::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.Rule(isFlowerOpen);
  if (io.loading() && flowerObject) flowerObject->SetActive(isFlowerOpen);
}
