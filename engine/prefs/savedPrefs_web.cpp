/*
 * Uses the browser's storage as the lasting store; the data folder is ignored.
 */
#include "engine/prefs/savedPrefs.h"
#include "engine/prefs/storage_prefs.h"

namespace eng {

std::unique_ptr<PrefsBackend> SavedPrefs::Open(const std::string&, std::string* message) {
  return StoragePrefs::Open(message);
}

}  // namespace eng
