// Legacy clip playback: named clips played one at a time, on the same
// machinery as the Animator.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/clipPlayer.h"
#include "engine/core/component.h"

namespace eng {

class Animation : public Component {
 public:
  Animation() = default;
  Animation(const Animation& o)
      : Component(o),
        defaultClip(o.defaultClip),
        playAutomatically(o.playAutomatically),
        clips_(o.clips_) {}

  void AddClip(std::shared_ptr<const AnimationClip> clip);
  std::string defaultClip;  // the first added, unless set
  bool playAutomatically = true;

  // From the start; false when there is no such clip.
  bool Play(const std::string& name);
  bool Play() { return Play(defaultClip); }
  void Stop();
  bool isPlaying() const { return playing_; }
  bool IsPlaying(const std::string& name) const;
  float time() const { return time_; }

  void OnEnable() override;
  void Update() override;

 private:
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
  ClipPlayer player_;
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace eng
