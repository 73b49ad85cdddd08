// The output without a sound device (headless, tests, --no-sound): nothing
// is made or heard; it counts which clips it was asked to start, so a test
// can check that a moment of the game sounds.
#pragma once

#include <map>
#include <string>

#include "engine/audio/audioBackend.h"

namespace eng {

class NullAudioBackend : public AudioBackend {
 public:
  bool audible() const override { return false; }
  Voice CreateVoice() override { return ++lastVoice_; }
  void DestroyVoice(Voice) override {}
  bool Start(Voice, const AudioClip& clip, float, bool) override {
    ++starts_[clip.name];
    return true;
  }
  void Stop(Voice) override {}
  void SetGainPitch(Voice, float, float) override {}
  void SetListenerGain(float) override {}

  // How often a clip ("sound/SE/wind") was started since the last clear.
  int starts(const std::string& clip) const {
    auto it = starts_.find(clip);
    return it == starts_.end() ? 0 : it->second;
  }
  void ClearStarts() { starts_.clear(); }

 private:
  Voice lastVoice_ = 0;
  std::map<std::string, int> starts_;
};

}  // namespace eng
