/*
 * Stores keyframe tracks and computes a track's value at a given time. The public builder methods
 * all go through Add, which sorts the keys by time; Evaluate relies on that order when it looks
 * for the segment around t. Shape then bends the progress within that segment.
 */
#include "engine/anim/animationClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Maps progress u to a blend weight. At u = 0.5, smooth gives 0.5, in gives 0.25 and out gives
// 0.75, while outBack is already near 1.09: it overshoots the target and settles back to 1.
float Shape(Ease e, float u) {
  switch (e) {
    case Ease::linear:
      return u;
    case Ease::smooth:
      return u * u * (3 - 2 * u);
    case Ease::in:
      return u * u;
    case Ease::out:
      return 1 - (1 - u) * (1 - u);
    case Ease::outBack: {
      const float c = 1.70158f, v = u - 1;
      return 1 + (c + 1) * v * v * v + c * v * v;
    }
    case Ease::step:
      return u < 1 ? 0.0f : 1.0f;
  }
  return u;
}

}  // namespace

// Times before the first key hold its value and times from the last key on hold the last one; a
// track without keys gives zeros.
Vec4 AnimationTrack::Evaluate(float t) const {
  if (keys.empty()) return Vec4(0);
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t < keys[i].time) {
      const Keyframe& a = keys[i - 1];
      const Keyframe& b = keys[i];
      const float span = b.time - a.time;
      const float u = span > 0 ? (t - a.time) / span : 1.0f;
      // The ease comes from the key being approached, so the first key's ease has no effect.
      return a.value + (b.value - a.value) * Shape(b.ease, u);
    }
  }
  return keys.back().value;
}

AnimationClip& AnimationClip::Add(AnimationTrack::Property p, const std::string& path,
                                  std::string valueName, std::vector<Keyframe> keys) {
  // The stable sort keeps keys with equal times in the order given, which allows a jump: with keys
  // at 0, 1, 1 and 2, the value runs towards the second key and continues from the third once t
  // reaches 1.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  tracks_.push_back({path, p, std::move(valueName), std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::Position(const std::string& path, std::vector<Keyframe> keys) {
  return Add(AnimationTrack::Property::position, path, "", std::move(keys));
}
AnimationClip& AnimationClip::Rotation(const std::string& path, std::vector<Keyframe> keys) {
  return Add(AnimationTrack::Property::rotation, path, "", std::move(keys));
}
AnimationClip& AnimationClip::Scale(const std::string& path, std::vector<Keyframe> keys) {
  return Add(AnimationTrack::Property::scale, path, "", std::move(keys));
}
AnimationClip& AnimationClip::Alpha(const std::string& path, std::vector<Keyframe> keys) {
  return Add(AnimationTrack::Property::alpha, path, "", std::move(keys));
}
AnimationClip& AnimationClip::Colour(const std::string& path, std::vector<Keyframe> keys) {
  return Add(AnimationTrack::Property::color, path, "", std::move(keys));
}
AnimationClip& AnimationClip::Value(const std::string& path, const std::string& name,
                                    std::vector<Keyframe> keys) {
  return Add(AnimationTrack::Property::value, path, name, std::move(keys));
}

}  // namespace eng
