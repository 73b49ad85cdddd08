// Plays or stops every particle effect among the children of `particleSET`.
#pragma once

#include "engine/core/component.h"

namespace eng {
class Object;
}

class simple_particleSet : public eng::Component {
 public:
  eng::Object* particleSET = nullptr;

  void ParticleSET_Play();
  void ParticleSET_Stop();
  void OnCloned(const eng::CloneMap& map) override { map.Remap(particleSET); }
};
