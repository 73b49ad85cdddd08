// Simple CPU particles: camera-facing soft discs emitted from a sphere around
// the object, simulated in Update with their own seeded random numbers.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position, velocity;
    float age, lifetime, size;
  };

  float duration = 1;  // seconds of emission per cycle
  bool loop = true;
  bool playOnAwake = false;
  float emissionRate = 10;  // particles per second while playing
  float lifetime = 1;
  float speed = 1;
  float size = 0.2f;
  float endSizeScale = 0.5f;  // size at the end of life relative to the start
  float shapeRadius = 0.1f;
  Vec3 gravity{0, 0, 0};
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
  int maxParticles = 200;
  uint32_t seed = 1;

  void Play();
  // Emission ends; live particles fade out unless `clear`.
  void Stop(bool clear = false);
  // A burst of `count` particles now.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  // How many times Play was called.
  int playCount() const { return playCount_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  Color ColorAt(const Particle& p) const;
  float SizeAt(const Particle& p) const;

  ParticleSystem() { SetLooksOnly(); }
  void Awake() override;
  void Update() override;

 private:
  float Random01();
  bool playing_ = false;
  int playCount_ = 0;
  float elapsed_ = 0, pending_ = 0;
  uint32_t state_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace eng
