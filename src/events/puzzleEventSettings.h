// The settings a stage file may give its world event ("event KEY VALUE"
// lines): which keys each event type accepts, how their values read, and how
// they are written into the chosen script.
#pragma once

#include <string>
#include <vector>

#include "puzzle/puzzleManager.h"

class puzzleEventSetBase;
class stageEventSetting;

class puzzleEventSettings {
 public:
  // False with a message naming the fault when the event of `eventType`
  // has no setting `key` or `value` does not read as that setting.
  static bool Check(int eventType, const std::string& key, const std::string& value,
                    std::string& error);
  // The keys the event of `eventType` accepts.
  static std::vector<std::string> Keys(int eventType);
  // Writes every setting of the stage into the chosen script; a bad one is
  // logged with its key and leaves the script's default.
  static void Apply(puzzleManager::EventType type, puzzleEventSetBase& script,
                    const stageEventSetting& settings);
};
