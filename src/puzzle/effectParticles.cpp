/*
 * Gives an object a particle system set up as a small white puff that fades out.
 */
#include "puzzle/effectParticles.h"

#include "engine/core/object.h"
#include "engine/render/particleSystem.h"

eng::ParticleSystem* effectParticles::Add(eng::Object* o) {
  auto* ps = o->AddComponent<eng::ParticleSystem>();
  ps->loop = false;
  ps->duration = 0.2f;
  // Over 0.2 seconds this makes about 8 particles, under the limit of 24.
  ps->emissionRate = 40;
  ps->lifetime = 0.5f;
  ps->speed = 1.2f;
  ps->size = 0.12f;
  ps->shapeRadius = 0.15f;
  ps->gravity = {0, -2, 0};
  ps->startColor = {1, 1, 1, 0.8f};
  ps->endColor = {1, 1, 1, 0};
  ps->maxParticles = 24;
  return ps;
}
