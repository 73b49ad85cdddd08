// The sound output in use: OpenAL when a device opens, else the null output
// (said once in the log); the game never fails for lack of sound.
#pragma once

#include <memory>

#include "engine/audio/audioBackend.h"
#include "engine/audio/nullAudioBackend.h"

namespace eng {

class Audio {
 public:
  // Opens the default device; true when sound will be heard.
  static bool Init();
  // Another output from now on (tests); none goes back to the null output.
  static void Use(std::unique_ptr<AudioBackend> backend);
  static void Shutdown();
  // The output: the device, or the null output (headless, no device).
  static AudioBackend* backend();
  static NullAudioBackend& null();
};

}  // namespace eng
