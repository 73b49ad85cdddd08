/*
 * Clears canPass and slows the model's animator by a random amount, so lights swing out of step
 * with one another.
 */
#include "blocks/terrain/block_streetLight.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"

void block_streetLight::Start() {
  BaseStart();
  canPass = false;
  eng::Object* model = object()->FindChild("model");
  if (auto* animator = model ? model->GetComponent<eng::Animator>() : nullptr) {
    // The speed falls between 0.2 and 0.4.
    animator->speed = (0.5f + 0.5f * eng::Random::value()) * 0.4f;
  }
}
