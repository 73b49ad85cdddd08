/*
 * Both name helpers prepend their folder and end in Add, which picks looping and bus from the clip
 * and its path.
 */
#include "core/soundSource.h"

#include "engine/audio/audioSource.h"
#include "engine/core/object.h"

eng::AudioSource* soundSource::Add(eng::Object* o, const std::string& clip) {
  auto* source = o->AddComponent<eng::AudioSource>();
  // When SetClip fails, && skips source->clip and the source stays unlooped.
  source->loop = source->SetClip(clip) && source->clip->loop;
  if (clip.rfind("sound/BGM/", 0) == 0) source->bus = eng::AudioBus::music;
  return source;
}

eng::AudioSource* soundSource::Effect(eng::Object* o, const std::string& name) {
  return Add(o, "sound/SE/" + name);
}

eng::AudioSource* soundSource::Music(eng::Object* o, const std::string& name) {
  return Add(o, "sound/BGM/" + name);
}
