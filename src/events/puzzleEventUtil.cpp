/*
 * Frame-step helpers for event scripts: bounded moves of a position or an angle, the heading of a
 * direction, and restarting an effect's particles and sound.
 */
#include "events/puzzleEventUtil.h"

#include <cmath>

#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/render/particleSystem.h"

eng::Vec3 puzzleEventUtil::MoveTowards(const eng::Vec3& current, const eng::Vec3& target,
                                       float maxDelta) {
  const eng::Vec3 d = target - current;
  const float length = glm::length(d);
  // The zero test prevents a division by zero when maxDelta is negative.
  if (length <= maxDelta || length == 0) return target;
  return current + d / length * maxDelta;
}

float puzzleEventUtil::MoveTowardsAngle(float current, float target, float maxDelta) {
  // Takes the shorter way round: from 350 to 10 the difference wraps to 20, so a step of 5 gives
  // 355. The result is not wrapped; a step of 30 gives 370.
  float delta = eng::Repeat(target - current, 360.0f);
  if (delta > 180) delta -= 360;
  if (std::fabs(delta) <= maxDelta) return current + delta;
  return current + (delta > 0 ? maxDelta : -maxDelta);
}

float puzzleEventUtil::HeadingOf(const eng::Vec3& d) {
  return glm::degrees(std::atan2(-d.x, -d.z)) + 180.0f;
}

void puzzleEventUtil::RestartEffect(eng::Object* effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->SetActive(true);
  PlayEffect(effect);
}

void puzzleEventUtil::PlayEffect(eng::Object* effect) {
  if (!effect) return;
  if (auto* particles = effect->GetComponent<eng::ParticleSystem>()) particles->Play();
  if (auto* sound = effect->GetComponent<eng::AudioSource>()) sound->Play();
}
