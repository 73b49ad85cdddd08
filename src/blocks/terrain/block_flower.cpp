/*
 * Varies a flower's model once at start and then reacts to characters by playing an animation and
 * restarting an effect. Start looks up the children and the animator that the two character
 * callbacks use, so it has to run first; whatever it does not find is skipped later.
 */
#include "blocks/terrain/block_flower.h"

#include "blocks/terrain/decoPieces.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "engine/render/particleSystem.h"

namespace {

// Off and on again, so the effect starts over.
void Restart(eng::Object* effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->SetActive(true);
  if (auto* particles = effect->GetComponent<eng::ParticleSystem>()) {
    particles->Stop(true);
    particles->Play();
  }
}

}  // namespace

void block_flower::Start() {
  BaseStart();
  effect_onCharaStart = object()->FindChild("effect_onCharaStart");
  effect_onCharaEnd = object()->FindChild("effect_onCharaEnd");
  modelObject = object()->FindChild("model");
  if (modelObject) {
    aniCon = modelObject->GetComponent<eng::Animator>();
    // Only x is read and one value sets all axes, so the scale ends up uniform. With scale 1 and
    // scaleRandomValue 0.1 it falls between 0.9 and 1.1.
    const float scale =
        modelObject->localScale().x + (eng::Random::value() - 0.5f) * scaleRandomValue * 2;
    modelObject->SetLocalScale(eng::Vec3(scale));
    const float dx = (eng::Random::value() - 0.5f) * 2 * positionRandomValue;
    const float dz = (eng::Random::value() - 0.5f) * 2 * positionRandomValue;
    modelObject->Translate({dx, 0, dz});
  }
  // This turns the whole block, so the model's offset turns with it.
  decoPieces::TurnAboutWorldUp(object(), eng::Random::value() * 360);
}

void block_flower::Base_OnChara_Start() {
  if (aniCon) aniCon->Play(animationName_onCharaStart);
  Restart(effect_onCharaStart);
}

void block_flower::Base_OnChara_End() {
  if (aniCon) aniCon->Play(animationName_onCharaEnd);
  Restart(effect_onCharaEnd);
}
