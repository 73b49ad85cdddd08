/*
 * Assembles the settings from three layers and keeps one process-wide copy. Get calls Load on
 * first use; Load starts from the defaults of the class and lets the built-in JSON, the user's
 * file and the environment override them in that order. The helpers in the unnamed namespace check
 * single fields and report a bad one by throwing SettingsError, which ApplyJson and
 * ApplyEnvironment turn into a log line. A rejected source therefore leaves the result of the
 * earlier layers in place.
 */
#include "core/gameSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/net/json.h"
#include "engine/resources/embedded.h"

namespace {

// An empty optional means nothing is loaded yet, which is how Get tells a first use from settings
// already in place.
std::optional<gameSettings>& Current() {
  static std::optional<gameSettings> s;
  return s;
}

// Thrown while reading one file; the message names the field.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool IsSheetName(const std::string& s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s) {
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  }
  return true;
}

bool IsAccessCode(const std::string& s) {
  return s.size() == 8 &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string String(const eng::Json& v, const std::string& field) {
  if (!v.is_string()) throw SettingsError("\"" + field + "\" must be a text");
  return v.get<std::string>();
}

std::string AppUrl(const std::string& url, const std::string& field) {
  // An empty address is accepted on purpose: it is the value that means online ranking is off.
  if (!url.empty() && !url.starts_with("http://") && !url.starts_with("https://")) {
    throw SettingsError("\"" + field + "\" must be empty or start with http:// or https://");
  }
  return url;
}

// Reads one entry of the list; index only serves the error text, as in "rankings[3].number".
// Unknown keys are errors, so a misspelt field is reported instead of being ignored.
RankingRequestSetting Ranking(const eng::Json& v, size_t index) {
  const std::string at = "rankings[" + std::to_string(index) + "]";
  if (!v.is_object()) throw SettingsError("\"" + at + "\" must be an object");
  RankingRequestSetting r;
  for (const auto& [key, value] : v.items()) {
    const std::string field = at + "." + key;
    if (key == "name") {
      r.RankingName = String(value, field);
      if (!IsSheetName(r.RankingName)) {
        throw SettingsError("\"" + field + "\" must be 1-64 letters, digits, '_' or '-'");
      }
    } else if (key == "number") {
      // The type test comes first so that get only runs on integers, and the range is checked in
      // 64 bits so that a huge number cannot wrap into the range when narrowed to int.
      if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > 1000) {
        throw SettingsError("\"" + field + "\" must be a whole number from 1 to 1000");
      }
      r.RankingNumber = value.get<int>();
    } else if (key == "orderBy") {
      auto order = OrderByFromName(String(value, field));
      if (!order) throw SettingsError("\"" + field + "\" must be \"ASC\" or \"DESC\"");
      r.orderBy = *order;
    } else {
      throw SettingsError("unknown field \"" + field + "\"");
    }
  }
  // Keys can come in any order, so a missing name is only known after the loop. Number and order
  // may be left out and then keep the defaults of RankingRequestSetting.
  if (r.RankingName.empty()) throw SettingsError("\"" + at + ".name\" is missing");
  return r;
}

// Writes each field as soon as it has been read, so a throw can leave s half updated; callers must
// pass a copy they can discard.
void Apply(const eng::Json& root, gameSettings& s) {
  if (!root.is_object()) throw SettingsError("the top level must be an object");
  for (const auto& [key, value] : root.items()) {
    if (key == "rankingAppUrl") {
      s.ranking.AppURL = AppUrl(String(value, key), key);
    } else if (key == "rankings") {
      if (!value.is_array()) throw SettingsError("\"rankings\" must be an array");
      if (value.size() < gameSettings::kRankingLength) {
        throw SettingsError("\"rankings\" must hold at least " +
                            std::to_string(gameSettings::kRankingLength) +
                            " entries (stages 0-74, then the daily login)");
      }
      // The list is replaced as a whole, never merged, so a file that changes one ranking has to
      // repeat all of them.
      s.ranking.RankingRequestSettings.clear();
      for (size_t i = 0; i < value.size(); ++i) {
        s.ranking.RankingRequestSettings.push_back(Ranking(value[i], i));
      }
    } else if (key == "storeLinks") {
      if (!value.is_object()) throw SettingsError("\"storeLinks\" must be an object");
      // Unlike the rankings, the links merge one by one: a file that names only one store keeps
      // the other link.
      for (const auto& [store, link] : value.items()) {
        if (store == "iPhone") {
          s.storeLink_iPhone = String(link, "storeLinks.iPhone");
        } else if (store == "android") {
          s.storeLink_android = String(link, "storeLinks.android");
        } else {
          throw SettingsError("unknown field \"storeLinks." + store + "\"");
        }
      }
    } else if (key == "debugAccessCode") {
      std::string code = String(value, key);
      if (!IsAccessCode(code)) {
        throw SettingsError("\"debugAccessCode\" must be eight decimal digits");
      }
      s.debugAccessCode = code;
    } else {
      throw SettingsError("unknown field \"" + key + "\"");
    }
  }
}

// A variable that is set but empty counts as unset. With neither variable usable the result is
// empty, and Load then skips the user's file.
std::string UserFilePath() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    return std::string(xdg) + "/kolu/settings.json";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::string(home) + "/.config/kolu/settings.json";
  }
  return "";
}

}  // namespace

const gameSettings& gameSettings::Get() {
  // Loading happens once, so later edits of the file or environment are not seen. A Set before the
  // first Get means that Load does not run here at all.
  if (!Current()) Current() = Load();
  return *Current();
}

void gameSettings::Set(gameSettings settings) {
  Current() = std::move(settings);
}

bool gameSettings::ApplyJson(const std::string& text, const std::string& source,
                             gameSettings& into) {
  try {
    // Works on a copy and moves it over only after every field has passed, so an error in the last
    // field also undoes the first ones.
    gameSettings next = into;
    Apply(eng::Json::parse(text), next);
    into = std::move(next);
    return true;
  } catch (const eng::Json::parse_error& e) {
    eng::Log::Error("settings: " + source + " is not valid JSON (" + e.what() +
                    "); its settings are ignored");
  } catch (const SettingsError& e) {
    eng::Log::Error("settings: " + source + ": " + e.what() + "; its settings are ignored");
  }
  return false;
}

void gameSettings::ApplyEnvironment(gameSettings& into) {
  const char* url = std::getenv("KOLU_RANKING_URL");
  if (!url) return;
  try {
    // AppUrl throws before the assignment, so a malformed variable keeps the earlier address. A
    // variable set to nothing passes and clears the address.
    into.ranking.AppURL = AppUrl(url, "KOLU_RANKING_URL");
  } catch (const SettingsError& e) {
    eng::Log::Error(std::string("settings: ") + e.what() + "; it is ignored");
  }
}

gameSettings gameSettings::Load() {
  gameSettings s;
  if (const eng::EmbeddedFile* f = eng::Embedded::Find("settings.json")) {
    ApplyJson(std::string(f->data, f->size), "the built-in settings.json", s);
  } else {
    eng::Log::Warn("settings: settings.json is not built in; online ranking has no rankings");
  }
  if (std::string path = UserFilePath(); !path.empty()) {
    // A user file that cannot be opened is skipped without a message, since having none is normal.
    if (std::ifstream in(path); in) {
      std::ostringstream text;
      text << in.rdbuf();
      ApplyJson(text.str(), path, s);
    }
  }
  ApplyEnvironment(s);
  // Checked last because any of the three layers can set or clear the address.
  if (s.ranking.AppURL.empty()) {
    eng::Log::Info(
        "settings: online ranking is off (no web app address; set \"rankingAppUrl\" in "
        "settings.json or KOLU_RANKING_URL)");
  }
  return s;
}
