/*
 * Turns the text of stage event settings into changes on an event script, using one table of event
 * types, keys and parsers. A parser checks the value and returns either a function that holds the
 * parsed data and writes it into a script later, or nullopt with the error text filled in. Check
 * stops after parsing and so needs no script, while Apply also calls the function. Those functions
 * cast the script without a runtime check, so the event type given to Apply must belong to the
 * script passed with it.
 */
#include "events/puzzleEventSettings.h"

#include <functional>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "events/puzzleEvent_autoOcean.h"
#include "events/puzzleEvent_moveTornado.h"
#include "events/puzzleEvent_overWind.h"
#include "events/puzzleEvent_shootingStar.h"
#include "stage/pointClassRegistry.h"
#include "stage/stageEventSetting.h"

namespace {

using EventType = puzzleManager::EventType;
using Apply = std::function<void(puzzleEventSetBase&)>;
using Parser = std::function<std::optional<Apply>(const std::string&, std::string&)>;

// One row of the table; a key can serve several event types through the same parser.
struct Setting {
  std::vector<EventType> types;
  std::string key;
  Parser parse;
};

constexpr int kMaxStars = 32;
// Indexed by the event type's number, so the order must follow the enum.
const std::vector<std::string> kEventNames = {
    "none",          "w00_shootingStar", "w01_rollingBall",
    "w02_overWind",  "w03_moveTornado",  "w04_bugFlowerBreaker",
    "w05_autoOcean", "w06_fireFloor"};

std::string EventName(int eventType) {
  return eventType >= 0 && eventType < static_cast<int>(kEventNames.size())
             ? kEventNames[eventType]
             : std::to_string(eventType);
}

// Empty items are kept: "+X,,-Z" gives three items and an empty text gives one. The list parsers
// reject an empty item, so a list they accept has at least one entry.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(',', start);
    items.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return items;
    start = end + 1;
  }
}

// The match is exact, spaces included: in "+X, -Z" the second item is " -Z" and fails. On failure
// `out` is left untouched.
bool ParseAxis(const std::string& text, eng::Vec3& out) {
  static const std::vector<std::pair<std::string, eng::Vec3>> kAxes = {
      {"+X", {1, 0, 0}}, {"-X", {-1, 0, 0}}, {"+Z", {0, 0, 1}}, {"-Z", {0, 0, -1}}};
  for (const auto& [name, v] : kAxes) {
    if (text == name) {
      out = v;
      return true;
    }
  }
  return false;
}

std::optional<Apply> ParseStarCount(const std::string& value, std::string& error) {
  int n = 0;
  // ParseInt has to come first, as it fills the n that the range tests read; 0 and 33 are both
  // refused.
  if (!pointClassRegistry::ParseInt(value, n) || n < 1 || n > kMaxStars) {
    error = "starCount must be a whole number from 1 to " + std::to_string(kMaxStars) + ", got '" +
            value + "'";
    return std::nullopt;
  }
  // Captured by value, because the function runs after this call's locals are gone.
  return [n](puzzleEventSetBase& s) { static_cast<puzzleEvent_shootingStar&>(s).SetStarCount(n); };
}

std::optional<Apply> ParseWindSchedule(const std::string& value, std::string& error) {
  std::vector<eng::Vec3> schedule;
  for (const std::string& item : SplitList(value)) {
    eng::Vec3 v;
    if (!ParseAxis(item, v)) {
      error = "windSchedule lists directions +X, -X, +Z, -Z separated by ',', got '" + item + "'";
      // One bad direction refuses the whole list, so a script never gets part of a schedule.
      return std::nullopt;
    }
    schedule.push_back(v);
  }
  return [schedule](puzzleEventSetBase& s) {
    static_cast<puzzleEvent_overWind&>(s).overWindVecSchedule = schedule;
  };
}

std::optional<Apply> ParseDangerObjectPos(const std::string& value, std::string& error) {
  eng::Vec3 p;
  if (!pointClassRegistry::ParseVec3(value, p)) {
    error = "dangerObjectPos must be three numbers 'x,y,z', got '" + value + "'";
    return std::nullopt;
  }
  return [p](puzzleEventSetBase& s) {
    // The fire floor's settings pass through this cast too, so its script must also be a
    // puzzleEvent_moveTornado.
    static_cast<puzzleEvent_moveTornado&>(s).SetDangerObjectStart(p);
  };
}

// "4:up,6:up,4:down,2:down": each step's level and the arrow shown before it.
std::optional<Apply> ParseOceanCycle(const std::string& value, std::string& error) {
  // Parallel lists, one entry in each per step: "4:up,2:down" gives levels 4 and 2 with arrows (0,
  // 1, 0) and (0, -1, 0).
  std::vector<int> levels;
  std::vector<eng::Vec3> arrows;
  for (const std::string& item : SplitList(value)) {
    const size_t colon = item.find(':');
    int level = 0;
    // The cut is at the first colon, so "4:up:down" yields the arrow "up:down" and is refused
    // below.
    const std::string arrow = colon == std::string::npos ? "" : item.substr(colon + 1);
    if (colon == std::string::npos || !pointClassRegistry::ParseInt(item.substr(0, colon), level) ||
        (arrow != "up" && arrow != "down")) {
      error = "oceanCycle lists LEVEL:up or LEVEL:down separated by ',', got '" + item + "'";
      return std::nullopt;
    }
    levels.push_back(level);
    arrows.push_back(arrow == "up" ? eng::Vec3{0, 1, 0} : eng::Vec3{0, -1, 0});
  }
  return [levels, arrows](puzzleEventSetBase& s) {
    auto& ocean = static_cast<puzzleEvent_autoOcean&>(s);
    ocean.waterLevel = levels;
    ocean.waterVec = arrows;
  };
}

std::optional<Apply> ParseArrowPos(const std::string& value, std::string& error) {
  eng::Vec3 p;
  if (!pointClassRegistry::ParseVec3(value, p)) {
    error = "arrowPos must be three numbers 'x,y,z', got '" + value + "'";
    return std::nullopt;
  }
  return [p](puzzleEventSetBase& s) {
    // A script without the arrow object ignores the setting, although Check accepted the value.
    if (eng::Object* arrow = static_cast<puzzleEvent_autoOcean&>(s).waterVecEffect) {
      arrow->SetPosition(p);
    }
  };
}

// Built on the first call and kept for the whole run, so the pointers that Find returns stay
// valid.
const std::vector<Setting>& Table() {
  static const std::vector<Setting> table = {
      {{EventType::w00_shootingStar}, "starCount", ParseStarCount},
      {{EventType::w02_overWind}, "windSchedule", ParseWindSchedule},
      {{EventType::w03_moveTornado, EventType::w06_fireFloor},
       "dangerObjectPos",
       ParseDangerObjectPos},
      {{EventType::w05_autoOcean}, "oceanCycle", ParseOceanCycle},
      {{EventType::w05_autoOcean}, "arrowPos", ParseArrowPos},
  };
  return table;
}

bool Serves(const Setting& s, int eventType) {
  for (EventType t : s.types) {
    if (static_cast<int>(t) == eventType) return true;
  }
  return false;
}

// Key and type must both match: "starCount" asked for the rolling ball gives null, just like a
// misspelt key.
const Setting* Find(int eventType, const std::string& key) {
  for (const Setting& s : Table()) {
    if (s.key == key && Serves(s, eventType)) return &s;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> puzzleEventSettings::Keys(int eventType) {
  std::vector<std::string> keys;
  for (const Setting& s : Table()) {
    if (Serves(s, eventType)) keys.push_back(s.key);
  }
  return keys;
}

bool puzzleEventSettings::Check(int eventType, const std::string& key, const std::string& value,
                                std::string& error) {
  const Setting* setting = Find(eventType, key);
  if (!setting) {
    std::string known;
    // The accepted keys are joined for the message, as in "oceanCycle, arrowPos" for the ocean
    // event.
    for (const std::string& k : Keys(eventType)) known += (known.empty() ? "" : ", ") + k;
    error = "the world event " + EventName(eventType) + " has no setting '" + key + "'" +
            (known.empty() ? " (it has none)" : " (settings: " + known + ")");
    return false;
  }
  // The parsed function is dropped here; its presence alone says that the value reads well.
  return setting->parse(value, error).has_value();
}

void puzzleEventSettings::Apply(EventType type, puzzleEventSetBase& script,
                                const stageEventSetting& settings) {
  for (const auto& [key, value] : settings.values) {
    std::string error;
    // Inside this method plain Apply means the method itself; the leading :: reaches the function
    // type declared above.
    std::optional<::Apply> apply;
    if (const Setting* setting = Find(static_cast<int>(type), key)) {
      apply = setting->parse(value, error);
    } else {
      // Called just for its message: the key is unknown, so it fills `error` and its false result
      // is not needed.
      Check(static_cast<int>(type), key, value, error);  // names the fault
    }
    if (apply) {
      (*apply)(script);
    } else {
      // The loop goes on after a bad setting, so the remaining ones still reach the script.
      eng::Log::Error("stage event setting: " + error);
    }
  }
}
