/*
 * Clears canPass, then turns the rock at random or to its point's facing, and may pick one of
 * several shapes.
 */
#include "blocks/terrain/block_rock.h"

#include "blocks/terrain/decoPieces.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "stage/pointBase.h"

void block_rock::Start() {
  BaseStart();
  canPass = false;
  if (isRandomRotate) {
    // The draw is 0 to 3, giving 0, 90, 180 or 270 degrees.
    decoPieces::TurnAboutWorldUp(object(), 90.0f * eng::Random::Range(0, 4));
  } else if (pointOwner) {
    object()->SetRotation(decoPieces::Facing(pointOwner->object()->forward()));
  }
  if (eng::Object* model = object()->FindChild("model"); model && isRandomModel) {
    decoPieces::ShowOneChild(model);
  }
}
