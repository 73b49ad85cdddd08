/*
 * Takes its point's rotation with an added half turn, then may show one random child and roll by
 * quarter turns.
 */
#include "blocks/terrain/block_tsuta.h"

#include "blocks/terrain/decoPieces.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "stage/pointBase.h"

void block_tsuta::Start() {
  BaseStart();
  canPass = false;
  if (pointOwner) object()->SetRotation(pointOwner->object()->rotation());
  decoPieces::TurnAboutWorldUp(object(), 180);
  if (isRandomObjectActive) decoPieces::ShowOneChild(object());
  // Rolls by 0, 90, 180 or 270 degrees.
  if (isRandomRotate) object()->Rotate({0, 0, 90.0f * eng::Random::Range(0, 4)});
}
