// A procedural clip: tracks of keyframes that tween a child's (by path)
// position, rotation, scale, alpha, colour or a named float value.
//
//   auto clip = std::make_shared<AnimationClip>("open", 0.3f);
//   clip->Scale("", {{0, Vec3(0)}, {0.3f, Vec3(1), Ease::outBack}});
//   clip->Alpha("panel", {{0, 0}, {0.2f, 1}});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Object;

enum class Ease { linear, smooth, in, out, outBack, step };

struct Keyframe {
  float time = 0;
  Vec4 value{0, 0, 0, 0};
  Ease ease = Ease::linear;  // how the tween into this key runs
  Keyframe(float t, float v, Ease e = Ease::linear) : time(t), value(v, 0, 0, 0), ease(e) {}
  Keyframe(float t, Vec3 v, Ease e = Ease::linear) : time(t), value(v, 0), ease(e) {}
  Keyframe(float t, Color c, Ease e = Ease::linear) : time(t), value(c.r, c.g, c.b, c.a), ease(e) {}
};

struct AnimationTrack {
  // position, rotation (Euler degrees) and scale are local; alpha goes to a
  // CanvasGroup or else the graphic's colour; colour to the graphic or the
  // first material slot; value to the AnimatedValues of the target.
  enum class Property { position, rotation, scale, alpha, color, value };
  std::string path;  // "" the animated object itself
  Property property = Property::position;
  std::string valueName;
  std::vector<Keyframe> keys;

  Vec4 Evaluate(float t) const;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop = false)
      : name_(std::move(name)), length_(length), loop_(loop) {}

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }

  AnimationClip& Position(const std::string& path, std::vector<Keyframe> keys);
  AnimationClip& Rotation(const std::string& path, std::vector<Keyframe> keys);
  AnimationClip& Scale(const std::string& path, std::vector<Keyframe> keys);
  AnimationClip& Alpha(const std::string& path, std::vector<Keyframe> keys);
  AnimationClip& Colour(const std::string& path, std::vector<Keyframe> keys);
  AnimationClip& Value(const std::string& path, const std::string& name,
                       std::vector<Keyframe> keys);

 private:
  AnimationClip& Add(AnimationTrack::Property p, const std::string& path, std::string valueName,
                     std::vector<Keyframe> keys);
  std::string name_;
  float length_;
  bool loop_;
  std::vector<AnimationTrack> tracks_;
};

}  // namespace eng
