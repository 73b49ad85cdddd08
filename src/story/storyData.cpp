/*
 * Holds the current story script and copies the turn selected by turnID into static text fields.
 * Script loads the embedded file on first use unless UseScript has supplied another.
 * ReloadStoryData clears part of the fields, then writes the turn's entries over them, finding
 * each field by name in kFields.
 */
#include "story/storyData.h"

#include <optional>

#include "core/coreManager.h"
#include "engine/core/log.h"
#include "engine/resources/embedded.h"

namespace {

// An empty optional means that no script is chosen yet, and the next call of Script loads the
// embedded one.
std::optional<storyScript>& Current() {
  static std::optional<storyScript> script;
  return script;
}

// A missing file and a failed parse both end in a logged error and a script whose turn 0 has the
// ending trigger, so the caller gets a script in either case.
storyScript LoadEmbedded() {
  storyScript script;
  std::string error;
  const eng::EmbeddedFile* file = eng::Embedded::Find(storyData::kScriptPath);
  if (!file) {
    error = "the file is missing";
  } else if (storyScript::Parse(std::string_view(file->data, file->size), script, error)) {
    return script;
  }
  eng::Log::Error("storyData: " + storyData::kScriptPath + " " + error +
                  "; the story ends at once");
  script.turns[0]["trigger"] = "終了";
  return script;
}

// A turn key needs a row here, because ReloadStoryData writes straight through the pointer that
// FieldByName returns.
const std::pair<const char*, std::string*> kFields[] = {
    {"trigger", &storyData::trigger},
    {"triggerTime", &storyData::triggerTime},
    {"fadeColor", &storyData::fadeColor},
    {"fadeTime", &storyData::fadeTime},
    {"messageType", &storyData::messageType},
    {"messageName", &storyData::messageName},
    {"messageFaceIcon", &storyData::messageFaceIcon},
    {"messageText", &storyData::messageText},
    {"messageSpeed", &storyData::messageSpeed},
    {"animationMotion", &storyData::animationMotion},
    {"emotion", &storyData::emotion},
    {"targetCast", &storyData::targetCast},
    {"castMoveToPos", &storyData::castMoveToPos},
    {"moveSec", &storyData::moveSec},
    {"lookAtPos", &storyData::lookAtPos},
    {"lookAtSec", &storyData::lookAtSec},
    {"cameraMoveToPos", &storyData::cameraMoveToPos},
    {"cameraRotateToAngle", &storyData::cameraRotateToAngle},
    {"cameraZoom", &storyData::cameraZoom},
    {"cameraTransitionTime", &storyData::cameraTransitionTime},
    {"cameraMotion", &storyData::cameraMotion},
    {"BGMtitle", &storyData::BGMtitle},
    {"BGMaction", &storyData::BGMaction},
    {"BGMactionSec", &storyData::BGMactionSec},
};

std::string* FieldByName(const std::string& name) {
  for (const auto& [field, value] : kFields) {
    if (name == field) return value;
  }
  return nullptr;
}

}  // namespace

// The reference points into the shared optional, so do not keep it across UseScript or
// UseEmbeddedScript.
const storyScript& storyData::Script() {
  if (!Current()) Current() = LoadEmbedded();
  return *Current();
}

void storyData::UseScript(storyScript script) {
  Current() = std::move(script);
}

// Only drops the current script; the embedded one is parsed again when Script is next called.
void storyData::UseEmbeddedScript() {
  Current().reset();
}

void storyData::ResetAll() {
  for (const auto& field : kFields) *field.second = kNull;
}

void storyData::ReloadStoryData() {
  // Only these fields are cleared for each turn. The others, such as messageName or targetCast,
  // keep their value from earlier turns until a turn sets them or ResetAll runs.
  for (std::string* field : {&fadeColor, &fadeTime, &messageType, &messageText, &castMoveToPos,
                             &cameraMoveToPos, &cameraRotateToAngle, &BGMtitle, &BGMaction}) {
    *field = kNull;
  }
  const storyScript::Turn* turn = Script().Find(turnID);
  // With no turn for this number, the fields above stay at kNull and the rest stay as they were.
  if (!turn) return;
  const std::string suffix = storyScript::LanguageSuffix(coreManager::languageType());
  for (const auto& [key, value] : *turn) {
    // A key without a bracket applies in every language; one with a bracket applies only if
    // everything from the bracket on equals the current suffix. If both set the same field, the
    // one visited later wins.
    const size_t bracket = key.find('[');
    if (bracket == std::string::npos) {
      *FieldByName(key) = value;
    } else if (key.compare(bracket, std::string::npos, suffix) == 0) {
      *FieldByName(key.substr(0, bracket)) = value;
    }
  }
}
