// Audio sources for the game's sound objects, each with its clip by name
// ("sound/SE/step", "sound/BGM/world0"), so a template's sounds are heard;
// clips made to loop (music, running engines) play looping, and "sound/BGM/"
// clips play at the music volume, the others at the effects volume.
#pragma once

#include <string>

namespace eng {
class AudioSource;
class Object;
}  // namespace eng

class soundSource {
 public:
  // An unknown clip is logged and leaves a source that plays nothing.
  static eng::AudioSource* Add(eng::Object* o, const std::string& clip);
  // "sound/SE/" + name and "sound/BGM/" + name.
  static eng::AudioSource* Effect(eng::Object* o, const std::string& name);
  static eng::AudioSource* Music(eng::Object* o, const std::string& name);
};
