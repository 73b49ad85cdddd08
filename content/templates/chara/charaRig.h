// Rest pose of the characters' joints and the maker of their clips: a full
// clip keys every joint (moves given as offsets from rest), so switching
// states never leaves a limb where the last clip put it; a partial one keys
// only its own tracks (gestures laid over the base layer).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animationClip.h"

class charaRig {
 public:
  struct Pose {
    eng::Vec3 position{0, 0, 0};
    eng::Vec3 euler{0, 0, 0};
    eng::Vec3 scale{1, 1, 1};
  };
  static const std::vector<std::string>& Joints();
  static const Pose& Rest(std::string_view joint);

  class Clip {
   public:
    Clip(std::string name, float length, bool loop, bool partial = false);
    // Rotation offsets (degrees), position offsets, scale factors of a joint.
    Clip& Turn(const std::string& joint, std::vector<eng::Keyframe> keys);
    Clip& Move(const std::string& joint, std::vector<eng::Keyframe> keys);
    Clip& Size(const std::string& joint, std::vector<eng::Keyframe> keys);
    std::shared_ptr<const eng::AnimationClip> Make() const;

   private:
    struct Track {
      std::string joint;
      int kind;  // 0 turn, 1 move, 2 size
      std::vector<eng::Keyframe> keys;
    };
    std::string name_;
    float length_;
    bool loop_;
    bool partial_;
    std::vector<Track> tracks_;
  };
};
