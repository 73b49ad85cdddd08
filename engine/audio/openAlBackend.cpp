/*
 * Plays clips through OpenAL, with voices being OpenAL source names. Open builds the object only
 * once both device and context work, so the other methods can rely on a current context. Start
 * uploads a clip's samples the first time it is played and reuses that buffer for every voice
 * until the backend goes.
 */
#include "engine/audio/openAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace eng {

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(std::string* error) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    if (error) *error = "no sound device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // Each failure undoes what was opened before it, as no object exists yet whose destructor would
  // do so.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    if (error) *error = "the sound device gave no context";
    return nullptr;
  }
  std::unique_ptr<OpenAlBackend> b(new OpenAlBackend());
  b->device_ = device;
  b->context_ = context;
  return b;
}

OpenAlBackend::~OpenAlBackend() {
  for (auto& [id, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  // The context is released from use before it is destroyed, and the device closes last because
  // the context belongs to it.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

AudioBackend::Voice OpenAlBackend::CreateVoice() {
  ALuint s = 0;
  alGenSources(1, &s);
  return s;
}

void OpenAlBackend::DestroyVoice(Voice v) {
  ALuint s = v;
  alSourceStop(s);
  alDeleteSources(1, &s);
}

bool OpenAlBackend::Start(Voice v, const AudioClip& clip, float offset, bool loop) {
  if (!clip.Need()) return false;
  const std::vector<int16_t>& samples = clip.samples();
  // Nothing to play still counts as started; false would make the source ask again every frame.
  if (samples.empty()) return true;
  auto it = buffers_.find(clip.id);
  if (it == buffers_.end()) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.sampleRate);
    it = buffers_.emplace(clip.id, buffer).first;
  }
  // OpenAL refuses a new buffer on a source that is playing, so a restart has to stop it first.
  alSourceStop(v);
  alSourcei(v, AL_BUFFER, static_cast<ALint>(it->second));
  alSourcei(v, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(v, AL_SEC_OFFSET, offset);
  alSourcePlay(v);
  return true;
}

void OpenAlBackend::Stop(Voice v) {
  alSourceStop(v);
}

void OpenAlBackend::SetGainPitch(Voice v, float gain, float pitch) {
  alSourcef(v, AL_GAIN, gain);
  // OpenAL takes only pitches above zero, so 0 and negative values become 0.01.
  alSourcef(v, AL_PITCH, pitch > 0.01f ? pitch : 0.01f);
}

void OpenAlBackend::SetListenerGain(float gain) {
  alListenerf(AL_GAIN, gain);
}

}  // namespace eng
