#include "blocks/gimmick/gimmickEffect.h"

#include "core/audioSourceSeam.h"
#include "engine/core/object.h"
#include "puzzle/effectSeam.h"

void gimmickEffect::Restart(eng::Object* effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->SetActive(true);
  for (effectSeam* seam : effect->GetComponentsInChildren<effectSeam>()) seam->Play();
  for (audioSourceSeam* sound : effect->GetComponentsInChildren<audioSourceSeam>()) sound->Play();
}
