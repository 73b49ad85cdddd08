// The one-shot particle effects of characters, gimmicks and events: a short
// soft puff when played, until an effect gets its own look.
#pragma once

namespace eng {
class Object;
class ParticleSystem;
}  // namespace eng

class effectParticles {
 public:
  static eng::ParticleSystem* Add(eng::Object* o);
};
