/*
 * Gives each grass animator its own speed and the block a random turn, then plays the ripple on
 * all of them when a character arrives.
 */
#include "blocks/terrain/block_lineGrass.h"

#include "blocks/terrain/decoPieces.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"

void block_lineGrass::Start() {
  BaseStart();
  modelArea = object()->FindChild("modelArea");
  aniCon = decoPieces::ChildAnimators(modelArea);
  // Speeds run from half to full, which keeps the plants out of step.
  for (eng::Animator* animator : aniCon) animator->speed = 0.5f + 0.5f * eng::Random::value();
  decoPieces::TurnAboutWorldUp(object(), eng::Random::value() * 360);
}

void block_lineGrass::Base_OnChara_Start() {
  // Restarted on every arrival, even while the last ripple still runs.
  for (eng::Animator* animator : aniCon) animator->Play(onCharaPlayAnimation, -1, 0);
}
