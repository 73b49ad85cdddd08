/*
 * Emits, ages and moves particles on the CPU. Play resets the cycle and starts emission; Update
 * moves and culls the live particles, then turns the time passed into a count for Emit. Stop, or
 * the end of a cycle that does not loop, halts emission only, so the remaining particles live out
 * their time unless cleared.
 */
#include "engine/render/particleSystem.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace eng {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  ++playCount_;
  elapsed_ = 0;
  pending_ = 0;
  if (state_ == 0) state_ = seed ? seed : 1;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

float ParticleSystem::Random01() {
  // Xorshift maps 0 to 0 forever, so the state must start non-zero. Emit can get here before Play
  // has seeded it.
  if (state_ == 0) state_ = seed ? seed : 1;
  // xorshift32: private to the system so effects never disturb the game's random source.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ParticleSystem::Emit(int count) {
  const Vec3 origin = object()->position();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Vec3 dir(Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1);
    const float len = glm::length(dir);
    dir = len > 1e-3f ? dir / len : kUp;
    Particle p;
    p.position = origin + dir * shapeRadius * Random01();
    p.velocity = dir * speed;
    p.age = 0;
    p.lifetime = lifetime * (0.75f + 0.5f * Random01());
    p.size = size * (0.8f + 0.4f * Random01());
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  elapsed_ += dt;
  pending_ += emissionRate * dt;
  const int n = static_cast<int>(pending_);
  // The fraction carries over: a rate of 10 with dt 0.25 gives 2.5, so 2 are emitted and 0.5
  // waits.
  pending_ -= static_cast<float>(n);
  Emit(n);
  if (elapsed_ >= duration) {
    if (loop) {
      elapsed_ -= duration;
    } else {
      playing_ = false;
    }
  }
}

Color ParticleSystem::ColorAt(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return {startColor.r + (endColor.r - startColor.r) * t,
          startColor.g + (endColor.g - startColor.g) * t,
          startColor.b + (endColor.b - startColor.b) * t,
          startColor.a + (endColor.a - startColor.a) * t};
}

float ParticleSystem::SizeAt(const Particle& p) const {
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  // With endSizeScale 0.5, a particle halfway through its life has 0.75 of its starting size.
  return p.size * (1 + (endSizeScale - 1) * t);
}

}  // namespace eng
