/*
 * Puts the desktop's lasting store in save.sqlite inside the data folder and leaves opening and
 * reporting to SqlitePrefs::Open.
 */
#include <filesystem>

#include "engine/prefs/savedPrefs.h"
#include "engine/prefs/sqlite_prefs.h"

namespace eng {

std::unique_ptr<PrefsBackend> SavedPrefs::Open(const std::string& dataFolder,
                                               std::string* message) {
  return SqlitePrefs::Open((std::filesystem::path(dataFolder) / "save.sqlite").string(), message);
}

}  // namespace eng
