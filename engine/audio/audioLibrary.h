// Clips by name ("sound/BGM/title", "sound/SE/puzzleClear") from every note
// file under content/audio/, read on first use; each clip is synthesised only
// when its samples are first needed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audioClip.h"

namespace eng {

class AudioLibrary {
 public:
  // The clip, or none (and one log line) when no note file makes it.
  static std::shared_ptr<const AudioClip> Get(const std::string& name);
  static void Register(std::shared_ptr<const AudioClip> clip);
  static std::vector<std::string> Names();
  // Reads the embedded note files now; errors (one per bad file) are logged
  // and returned, the good files still load.
  static std::vector<std::string> LoadContent();
};

}  // namespace eng
