// Sound output through OpenAL: a source per voice, a buffer per clip.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audioBackend.h"

namespace eng {

class OpenAlBackend : public AudioBackend {
 public:
  // None (with the reason) when no device or context opens.
  static std::unique_ptr<OpenAlBackend> Open(std::string* error);
  ~OpenAlBackend() override;

  bool audible() const override { return true; }
  Voice CreateVoice() override;
  void DestroyVoice(Voice v) override;
  bool Start(Voice v, const AudioClip& clip, float offset, bool loop) override;
  void Stop(Voice v) override;
  void SetGainPitch(Voice v, float gain, float pitch) override;
  void SetListenerGain(float gain) override;

 private:
  OpenAlBackend() = default;
  void* device_ = nullptr;
  void* context_ = nullptr;
  std::unordered_map<uint64_t, unsigned> buffers_;  // clip id to buffer
};

}  // namespace eng
