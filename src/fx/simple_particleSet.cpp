/*
 * The particle systems are looked up on each call, so effects added later are included; a null
 * `particleSET` does nothing.
 */
#include "fx/simple_particleSet.h"

#include "engine/core/object.h"
#include "engine/render/particleSystem.h"

void simple_particleSet::ParticleSET_Play() {
  if (!particleSET) return;
  for (auto* p : particleSET->GetComponentsInChildren<eng::ParticleSystem>(true)) p->Play();
}

void simple_particleSet::ParticleSET_Stop() {
  if (!particleSET) return;
  for (auto* p : particleSET->GetComponentsInChildren<eng::ParticleSystem>(true)) p->Stop();
}
