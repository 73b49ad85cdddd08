// The platform's lasting preferences store, for the game program: a SQLite
// file in the data folder on the desktop, the browser's storage in the page.
#pragma once

#include <memory>
#include <string>

#include "engine/prefs/prefs.h"

namespace eng {

class SavedPrefs {
 public:
  // None, with the reason in `message`, when no lasting store can be used;
  // `message` also receives a warning about a store that was set aside.
  static std::unique_ptr<PrefsBackend> Open(const std::string& dataFolder, std::string* message);
};

}  // namespace eng
