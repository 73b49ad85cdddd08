// The game's global state for a test: a fresh engine on a memory store with
// the core and save data reset, and the same cleared again afterwards.
#pragma once

#include <memory>

#include "core/coreManager.h"
#include "core/saveData.h"
#include "engine/core/scene.h"
#include "engine/prefs/memory_prefs.h"
#include "engine/prefs/prefs.h"

inline void ResetGameState() {
  eng::Engine::Reset();
  eng::Prefs::Use(std::make_unique<eng::MemoryPrefs>());
  coreManager::ResetForTests();
  saveData::ResetForTests();
}

inline void ClearGameState() {
  eng::Engine::Reset();
  coreManager::ResetForTests();
  saveData::ResetForTests();
}
