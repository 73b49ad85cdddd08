/*
 * Keeps the clips by name and fills that map from the embedded note files the first time a clip or
 * the list of names is asked for. Each file is parsed into one score, and every clip made from it
 * shares that score. A file that fails to parse adds no clips.
 */
#include "engine/audio/audioLibrary.h"

#include <map>

#include "engine/audio/synth/synthesizer.h"
#include "engine/core/log.h"
#include "engine/resources/embedded.h"

namespace eng {

namespace {
struct Library {
  std::map<std::string, std::shared_ptr<const AudioClip>> clips;
  bool loaded = false;
};
Library& L() {
  static Library l;
  return l;
}
}  // namespace

std::vector<std::string> AudioLibrary::LoadContent() {
  // Set before reading, and kept even if files fail, so bad files are not parsed again at each
  // look-up.
  L().loaded = true;
  std::vector<std::string> errors;
  for (const std::string& path : Embedded::List("audio/")) {
    if (!path.ends_with(".notes")) continue;
    const EmbeddedFile* f = Embedded::Find(path);
    auto score = std::make_shared<NoteScore>();
    std::string error;
    if (!NoteScore::Parse(std::string_view(f->data, f->size), "content/" + path, *score, &error)) {
      Log::Error("audio: " + error);
      errors.push_back(error);
      continue;
    }
    for (size_t i = 0; i < score->clips.size(); ++i) Register(Synthesizer::Clip(score, i));
  }
  return errors;
}

std::shared_ptr<const AudioClip> AudioLibrary::Get(const std::string& name) {
  if (!L().loaded) LoadContent();
  auto it = L().clips.find(name);
  if (it != L().clips.end()) return it->second;
  Log::Warn("audio: no clip named \"" + name + "\"");
  // Remembers the miss, so the warning comes once per name; Names() leaves such entries out, and a
  // later Register replaces them.
  L().clips[name] = nullptr;
  return nullptr;
}

void AudioLibrary::Register(std::shared_ptr<const AudioClip> clip) {
  L().clips[clip->name] = std::move(clip);
}

std::vector<std::string> AudioLibrary::Names() {
  if (!L().loaded) LoadContent();
  std::vector<std::string> out;
  for (const auto& [k, v] : L().clips) {
    if (v) out.push_back(k);
  }
  return out;
}

}  // namespace eng
