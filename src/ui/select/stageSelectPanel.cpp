/*
 * Switches the stage button sets between worlds and passes refreshes on to them.
 * FindStageButtonSET gathers the sets under "worldSET"; the select, lock and clear reloads walk
 * that list and do nothing while it is empty. ReloadStageButtonSET looks its sets up by object
 * name instead, so it works without the list.
 */
#include "ui/select/stageSelectPanel.h"

#include <string>

#include "core/coreManager.h"
#include "engine/core/object.h"
#include "ui/select/stageButtonSET.h"

namespace {

::stageButtonSET* SetOf(const eng::Object* panel, int worldID) {
  eng::Object* o = panel->FindChild("worldSET/world_" + std::to_string(worldID));
  return o ? o->GetComponent<::stageButtonSET>() : nullptr;
}

}  // namespace

void stageSelectPanel::Start() {
  ReloadStageButtonSET();
  ReloadIsClear();
}

void stageSelectPanel::FindStageButtonSET() {
  stageButtonSET.clear();
  eng::Object* worlds = object()->FindChild("worldSET");
  if (!worlds) return;
  for (eng::Object* child : worlds->children()) {
    if (auto* set = child->GetComponent<::stageButtonSET>()) {
      set->FindStageButton();
      stageButtonSET.push_back(set);
    }
  }
}

void stageSelectPanel::ReloadStageButtonSET() {
  // The old set closes before the new one opens, so a reload with an unchanged world still ends
  // with its set open. -1 means no set was opened yet.
  if (worldID_was != -1) {
    if (::stageButtonSET* old = SetOf(object(), worldID_was)) old->Open(false);
  }
  if (::stageButtonSET* now = SetOf(object(), coreManager::viewWorldID())) now->Open(true);
  worldID_was = coreManager::viewWorldID();
}

void stageSelectPanel::ReloadStageButtonIsSelect() {
  for (::stageButtonSET* set : stageButtonSET) set->ReloadIsSelect();
}

void stageSelectPanel::ReloadLock() {
  for (::stageButtonSET* set : stageButtonSET) set->ReloadLock();
}

void stageSelectPanel::ReloadIsClear() {
  for (::stageButtonSET* set : stageButtonSET) set->ReloadIsClear();
}
