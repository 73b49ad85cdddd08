/*
 * Replays an effect by toggling its object, then starts the particle systems and sounds below it
 * explicitly, after the object is active again.
 */
#include "blocks/gimmick/gimmickEffect.h"

#include "engine/audio/audioSource.h"
#include "engine/core/object.h"
#include "engine/render/particleSystem.h"

void gimmickEffect::Restart(eng::Object* effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->SetActive(true);
  for (eng::ParticleSystem* seam : effect->GetComponentsInChildren<eng::ParticleSystem>())
    seam->Play();
  for (eng::AudioSource* sound : effect->GetComponentsInChildren<eng::AudioSource>()) sound->Play();
}
