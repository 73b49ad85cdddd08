/*
 * Hands the key to a character that enters the cell while isGet is clear, and hides the item
 * child; a load restores the flag and redraws the child from it.
 */
#include "blocks/gimmick/block_key.h"

#include "blocks/gimmick/gimmickEffect.h"
#include "engine/core/object.h"
#include "puzzle/puzzleCharaBase.h"
#include "puzzle/turnSnapshot.h"

void block_key::Start() {
  BaseStart();
  // Characters must be able to enter the cell, since entering is what picks up the key.
  canPass = true;
  item = object()->FindChild("item");
  if (item) item->SetActive(true);
}

void block_key::Base_OnChara_Start() {
  if (isGet) return;
  if (item) item->SetActive(false);
  if (auto* chara =
          base_rideOnChara ? base_rideOnChara->GetComponent<puzzleCharaBase>() : nullptr) {
    chara->AddState(puzzleCharaBase::getItem_key, true);
  }
  isGet = true;
  gimmickEffect::Restart(object()->FindChild("SE_get"));
}

void block_key::BaseReset() {
  isGet = false;
  if (item) item->SetActive(true);
}

void block_key::TurnState(turnStateIo& io) {
  blockBase::TurnState(io);
  io.Rule(isGet);
  if (io.loading() && item) item->SetActive(!isGet);
}
