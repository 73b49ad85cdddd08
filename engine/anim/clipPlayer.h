// Applies one clip at a time to an object tree, with the track targets looked
// up once; shared by the Animator and the legacy Animation.
#pragma once

#include <cstdint>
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
  // Which targets exist, as of LiveObjectsVersion() == targetsVersion_.
  std::vector<char> targetExists_;
  uint64_t targetsVersion_ = 0;
  // Per rotation track: the angles last written and the rotation they gave,
  // so a pose held still skips the sines.
  struct Written {
    Vec3 euler{0};
    Quat rotation{0, 0, 0, 0};
  };
  std::vector<Written> written_;
  Object* root_ = nullptr;
};

}  // namespace eng
