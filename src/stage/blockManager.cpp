/*
 * Keeps a list of the blocks among the object's children, plus narrower lists by component class
 * and event trigger, and passes calls on to them. ReloadBlockBase builds all the lists together
 * and has to run before the other methods find anything. The broadcasts then go through a list in
 * child order.
 */
#include "stage/blockManager.h"

#include "blocks/gimmick/blockBase.h"
#include "blocks/gimmick/block_button.h"
#include "blocks/gimmick/block_lockBox.h"
#include "blocks/gimmick/block_water.h"
#include "engine/core/object.h"
#include "stage/pointBase.h"

namespace {

template <class T>
std::vector<T*> OfClass(const std::vector<blockBase*>& blocks) {
  std::vector<T*> out;
  for (blockBase* b : blocks) {
    if (T* t = b->GetComponent<T>()) out.push_back(t);
  }
  return out;
}

}  // namespace

void blockManager::ReloadBlockBase() {
  stageBlockBase.clear();
  for (eng::Object* child : object()->children()) {
    // Every child is a block by contract; a stray object is skipped rather
    // than leaving an empty slot that every broadcast would trip over.
    if (auto* b = child->GetComponent<blockBase>()) stageBlockBase.push_back(b);
  }
  // The narrower lists are drawn from the one just built, so they keep its order and cannot name a
  // block it lacks.
  block_button = OfClass<::block_button>(stageBlockBase);
  block_lockBox = OfClass<::block_lockBox>(stageBlockBase);
  block_water = OfClass<::block_water>(stageBlockBase);
  block_eventTrigger.clear();
  for (blockBase* b : stageBlockBase) {
    // The flag is read only during a reload; a later change to it does not move a block in or out
    // of this list.
    if (b->pointOwner && b->pointOwner->isActive_CheckEventTrigger) block_eventTrigger.push_back(b);
  }
}

bool blockManager::IsPushAnotherGimmickButton(puzzleManager::colorType _color) const {
  for (const ::block_button* b : block_button) {
    // One pushed button of the colour is enough, and a calling button that already counts as
    // pushed is found too.
    if (b->color == _color && b->isPush) return true;
  }
  return false;
}

void blockManager::HandleGimmick_Rotate(bool isPlus, puzzleManager::colorType _color) {
  for (blockBase* b : stageBlockBase) b->HandleGimmick_Rotate(isPlus, _color);
}

void blockManager::BlockBaseAction_TurnEnd() {
  for (blockBase* b : stageBlockBase) {
    // The flag is read at each broadcast, so a block can join or leave between turns without a
    // reload.
    if (b->isCheckTurnEnd) b->Base_TurnEnd();
  }
}

void blockManager::BlockBaseAction_TurnStart() {
  for (blockBase* b : stageBlockBase) {
    if (b->isCheckTurnStart) b->Base_TurnStart();
  }
}

void blockManager::BlockAction_OpenLock() {
  for (::block_lockBox* b : block_lockBox) b->OpenLock();
}

void blockManager::BlockAction_ChangeWaterLevel(int changeToWaterLevel) {
  for (::block_water* b : block_water) b->ChangeWaterLevel(changeToWaterLevel);
}

void blockManager::BlockAction_EventTriggerPlay() {
  for (blockBase* b : block_eventTrigger) b->Base_EventTrigger_Play();
}

void blockManager::Reset() {
  for (blockBase* b : stageBlockBase) b->BaseReset();
}
