// Applies one clip at a time to an object tree, with the track targets looked
// up once; shared by the Animator and the legacy Animation.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animationClip.h"

namespace eng {

class Object;

class ClipPlayer {
 public:
  void SetClip(std::shared_ptr<const AnimationClip> clip);
  const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
  // Writes every track's value at `seconds` (wrapped for looping clips).
  void Sample(Object* root, float seconds);
  // Seconds to the clip's time: wrapped when looping, clamped otherwise.
  float ClipTime(float seconds) const;

 private:
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Object*> targets_;
  Object* root_ = nullptr;
};

}  // namespace eng
