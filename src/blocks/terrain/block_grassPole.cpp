/*
 * Sets up a grass tuft with random animation speeds and, where the flags ask for it, a random
 * turn, offset and size. Start fills aniCon, and both character callbacks play their animation on
 * that whole list.
 */
#include "blocks/terrain/block_grassPole.h"

#include "blocks/terrain/decoPieces.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"

void block_grassPole::Start() {
  BaseStart();
  modelArea = object()->FindChild("modelArea");
  aniCon = decoPieces::ChildAnimators(modelArea);
  for (eng::Animator* animator : aniCon) animator->speed = 0.5f + 0.5f * eng::Random::value();
  if (isRandomRotate) decoPieces::TurnAboutWorldUp(object(), eng::Random::value() * 360);
  if (!modelArea) return;
  if (isRandomPosition) {
    // The offset stays within 0.15 either way on each axis.
    const float dx = (eng::Random::value() - 0.5f) * 0.3f;
    const float dz = (eng::Random::value() - 0.5f) * 0.3f;
    modelArea->Translate({dx, 0, dz});
  }
  if (isRandomScale) {
    // One draw scales all axes, so proportions hold and the tuft only shrinks, down to half at
    // most.
    modelArea->SetLocalScale(modelArea->localScale() * (0.5f + 0.5f * eng::Random::value()));
  }
}

void block_grassPole::Base_OnChara_Start() {
  for (eng::Animator* animator : aniCon) animator->Play(animationName_onCharaStart);
}

void block_grassPole::Base_OnChara_End() {
  for (eng::Animator* animator : aniCon) animator->Play(animationName_onCharaEnd);
}
