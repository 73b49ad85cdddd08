/*
 * Plays one named clip at a time: Play hands it to the ClipPlayer and applies time 0 at once, then
 * Update adds frame time and samples again.
 */
#include "engine/anim/animation.h"

#include "engine/core/time.h"

namespace eng {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
  // The name is read before the pointer is moved into the map.
  if (defaultClip.empty()) defaultClip = clip->name();
  clips_[clip->name()] = std::move(clip);
}

bool Animation::Play(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) return false;
  player_.SetClip(it->second);
  playing_ = true;
  time_ = 0;
  player_.Sample(object(), 0);
  return true;
}

void Animation::Stop() {
  playing_ = false;
}

bool Animation::IsPlaying(const std::string& name) const {
  return playing_ && player_.clip() && player_.clip()->name() == name;
}

void Animation::OnEnable() {
  if (playAutomatically && !defaultClip.empty()) Play(defaultClip);
}

void Animation::Update() {
  if (!playing_ || !player_.clip()) return;
  time_ += Time::deltaTime();
  player_.Sample(object(), time_);
  // Tested after sampling, so the step that passes the end is still applied before playback stops.
  if (!player_.clip()->loop() && time_ >= player_.clip()->length()) playing_ = false;
}

}  // namespace eng
