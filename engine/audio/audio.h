// The sound output in use: OpenAL when a device opens, else none (said once
// in the log); the game never fails for lack of sound.
#pragma once

#include "engine/audio/audioBackend.h"

namespace eng {

class Audio {
 public:
  // Opens the default device; true when sound will be heard.
  static bool Init();
  static void Shutdown();
  // The output, or none (headless, no device).
  static AudioBackend* backend();
};

}  // namespace eng
