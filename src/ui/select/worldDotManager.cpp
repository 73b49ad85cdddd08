/*
 * Shows a run of dots as long as the count of open worlds and marks the viewed one. ReloadBridge
 * also collects the dots that ReloadWorldDot walks, so it has to run first.
 */
#include "ui/select/worldDotManager.h"

#include <string>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "ui/select/worldDot.h"

void worldDotManager::ReloadBridge() {
  openWorldLength = 0;
  // World 0 is left out, so the count doubles as the index of the last dot to show.
  for (int w = 1; w < saveData::kWorldLength; ++w) {
    if (saveData::saveData_isOpenLockWorld[w]) ++openWorldLength;
  }
  eng::Log::Info("openWorldLength" + std::to_string(openWorldLength));
  worldDot.clear();
  for (eng::Object* child : object()->children()) {
    if (auto* d = child->GetComponent<::worldDot>()) worldDot.push_back(d);
  }
  for (int j = 0; j < static_cast<int>(worldDot.size()); ++j) {
    // With a count of 2 and eight dots, dots 0 and 1 get bridges, dot 2 shows without one and the
    // rest are hidden.
    if (j < openWorldLength && j + 1 < static_cast<int>(worldDot.size())) {
      worldDot[j]->object()->SetActive(true);
      worldDot[j]->SetBridge(*worldDot[j + 1]);
    } else if (j == openWorldLength) {
      worldDot[j]->object()->SetActive(true);
      worldDot[j]->DeleteBridge();
    } else {
      worldDot[j]->object()->SetActive(false);
    }
  }
}

void worldDotManager::ReloadWorldDot() {
  for (int j = 0; j < static_cast<int>(worldDot.size()); ++j) {
    worldDot[j]->SetIsOn(j == coreManager::viewWorldID());
  }
}
