/*
 * Plays a clip onto an object tree by writing each track's value at a given time into the object
 * the track's path names. Sample looks the targets up once per clip and root and keeps them by
 * track index, so targets, existence flags and written rotations line up with the clip's tracks.
 * Setting another clip empties that cache. Targets can be freed between samples, so their
 * existence is checked again whenever the live-object version moves.
 */
#include "engine/anim/clipPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/anim/animatedValues.h"
#include "engine/core/object.h"
#include "engine/render/meshRenderer.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/graphic.h"

namespace eng {

namespace {
template <class V>
bool SameBits(const V& a, const V& b) {
  // Compares bytes, so 0 and -0 count as different; that costs no more than a repeated write.
  return std::memcmp(&a, &b, sizeof(V)) == 0;
}
}  // namespace

void ClipPlayer::SetClip(std::shared_ptr<const AnimationClip> clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  targets_.clear();
  root_ = nullptr;
}

float ClipPlayer::ClipTime(float seconds) const {
  if (!clip_ || clip_->length() <= 0) return 0;
  if (clip_->loop()) return Repeat(seconds, clip_->length());
  return std::clamp(seconds, 0.0f, clip_->length());
}

void ClipPlayer::Sample(Object* root, float seconds) {
  if (!clip_) return;
  const auto& tracks = clip_->tracks();
  if (root_ != root || targets_.size() != tracks.size()) {
    root_ = root;
    targets_.clear();
    for (const auto& t : tracks)
      targets_.push_back(t.path.empty() ? root : root->FindChild(t.path));
    // One off the current version, so the check below runs for the new targets even when no object
    // was made or freed.
    targetsVersion_ = LiveObjectsVersion() - 1;
    written_.assign(tracks.size(), Written{});
  }
  if (targetsVersion_ != LiveObjectsVersion()) {
    targetsVersion_ = LiveObjectsVersion();
    targetExists_.resize(targets_.size());
    for (size_t i = 0; i < targets_.size(); ++i) targetExists_[i] = IsAlive(targets_[i]);
  }
  const float t = ClipTime(seconds);
  for (size_t i = 0; i < tracks.size(); ++i) {
    Object* o = targets_[i];
    // IsAlive(o), without a look-up while no object was made or freed.
    if (!o || !targetExists_[i] || o->isDestroyed()) continue;
    const Vec4 v = tracks[i].Evaluate(t);
    switch (tracks[i].property) {
      case AnimationTrack::Property::position:
        o->SetLocalPosition(Vec3(v));
        break;
      case AnimationTrack::Property::rotation: {
        const Vec3 euler(v);
        Written& w = written_[i];
        // Skips only while the object still has the rotation this track gave it, so a turn made
        // elsewhere is overwritten. A fresh entry holds an all-zero quaternion, which no unit
        // rotation matches, so the first sample writes.
        if (SameBits(euler, w.euler) && SameBits(o->localRotation(), w.rotation)) break;
        o->SetLocalEulerAngles(euler);
        w = {euler, o->localRotation()};
        break;
      }
      case AnimationTrack::Property::scale:
        o->SetLocalScale(Vec3(v));
        break;
      case AnimationTrack::Property::alpha:
        // The first component found takes the alpha, so a CanvasGroup wins over a Graphic on the
        // same object.
        if (auto* g = o->GetComponent<CanvasGroup>()) {
          g->alpha = v.x;
        } else if (auto* gr = o->GetComponent<Graphic>()) {
          gr->color.a = v.x;
        } else if (auto* r = o->GetComponent<MeshRenderer>()) {
          Color c = r->GetColor(0);
          c.a = v.x;
          r->SetColor(0, c);
        }
        break;
      case AnimationTrack::Property::color: {
        const Color c(v.x, v.y, v.z, v.w);
        if (auto* gr = o->GetComponent<Graphic>()) {
          gr->color = c;
        } else if (auto* r = o->GetComponent<MeshRenderer>()) {
          r->SetColor(0, c);
        }
        break;
      }
      case AnimationTrack::Property::value: {
        auto* values = o->GetComponent<AnimatedValues>();
        if (!values) values = o->AddComponent<AnimatedValues>();
        values->Set(tracks[i].valueName, v.x);
        break;
      }
    }
  }
}

}  // namespace eng
