/*
 * Keeps the joints' rest poses in one table and turns offset tracks into animation clips against
 * it. Joints and Rest read the table; a Clip collects tracks through chained Turn, Move and Size
 * calls, and Make combines them with the rest values. Each pose is relative to the joint's parent.
 */
#include "charaRig.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "charaModel.h"

namespace {

struct Joint {
  std::string path;
  charaRig::Pose rest;
};

// Being a function static, the table is built on first use, so other static initialisers can
// already rely on it.
const std::vector<Joint>& Table() {
  // The model's feet sit on the cell floor (the character's origin is the cell centre).
  static const std::vector<Joint> joints = {
      {charaModel::kModel, {{0, -0.5f, 0}}},
      {charaModel::kBody, {{0, 0.15f, 0}}},
      {charaModel::kHead, {{0, 0.25f, 0}}},
      {charaModel::kArmL, {{-0.18f, 0.17f, 0}, {0, 0, -18}}},
      {charaModel::kArmR, {{0.18f, 0.17f, 0}, {0, 0, 18}}},
      {charaModel::kLegL, {{-0.08f, 0.14f, 0}}},
      {charaModel::kLegR, {{0.08f, 0.14f, 0}}},
  };
  return joints;
}

}  // namespace

const std::vector<std::string>& charaRig::Joints() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Joint& j : Table()) n.push_back(j.path);
    return n;
  }();
  return names;
}

// The path must match exactly; an unknown joint stops the program instead of giving a default
// pose.
const charaRig::Pose& charaRig::Rest(std::string_view joint) {
  for (const Joint& j : Table()) {
    if (j.path == joint) return j.rest;
  }
  std::fprintf(stderr, "charaRig: no joint %.*s\n", static_cast<int>(joint.size()), joint.data());
  std::abort();
}

charaRig::Clip::Clip(std::string name, float length, bool loop, bool partial)
    : name_(std::move(name)), length_(length), loop_(loop), partial_(partial) {}

charaRig::Clip& charaRig::Clip::Turn(const std::string& joint, std::vector<eng::Keyframe> keys) {
  tracks_.push_back({joint, 0, std::move(keys)});
  return *this;
}

charaRig::Clip& charaRig::Clip::Move(const std::string& joint, std::vector<eng::Keyframe> keys) {
  tracks_.push_back({joint, 1, std::move(keys)});
  return *this;
}

charaRig::Clip& charaRig::Clip::Size(const std::string& joint, std::vector<eng::Keyframe> keys) {
  tracks_.push_back({joint, 2, std::move(keys)});
  return *this;
}

// Walks the table's joints and not the tracks, so a track for a joint outside the table adds no
// keys. Tracks are copied, so a Clip can be made more than once.
std::shared_ptr<const eng::AnimationClip> charaRig::Clip::Make() const {
  auto clip = std::make_shared<eng::AnimationClip>(name_, length_, loop_);
  for (const std::string& joint : Joints()) {
    const Pose& rest = Rest(joint);
    for (int kind = 0; kind < 3; ++kind) {
      const eng::Vec3 base = kind == 0 ? rest.euler : kind == 1 ? rest.position : rest.scale;
      std::vector<eng::Keyframe> keys{{0, base}};
      // The last track given for a joint wins, so helpers can be overridden.
      auto it = std::find_if(tracks_.rbegin(), tracks_.rend(),
                             [&](const Track& t) { return t.joint == joint && t.kind == kind; });
      // Without a track, a partial clip leaves the channel unkeyed, while a full one keeps the
      // single rest key at time 0.
      if (it == tracks_.rend() && partial_) continue;
      if (it != tracks_.rend()) {
        keys = it->keys;
        for (eng::Keyframe& k : keys) {
          const eng::Vec3 v(k.value);
          // Turns and moves add to rest, sizes multiply it: a turn of 10 about Z on armR, resting
          // at 18, is keyed as 28.
          k.value = eng::Vec4(kind == 2 ? v * base : v + base, 0);
        }
      }
      if (kind == 0) clip->Rotation(joint, std::move(keys));
      if (kind == 1) clip->Position(joint, std::move(keys));
      if (kind == 2) clip->Scale(joint, std::move(keys));
    }
  }
  return clip;
}
