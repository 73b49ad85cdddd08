/*
 * Start only clears canPass; Reload sets the look. Reload assigns scale and rotation outright, so
 * repeated calls do not add up.
 */
#include "blocks/terrain/block_oneTree.h"

#include "blocks/terrain/decoPieces.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "stage/pointBase.h"

void block_oneTree::Start() {
  BaseStart();
  canPass = false;
}

void block_oneTree::Reload() {
  eng::Object* model = object()->FindChild("model");
  if (!model) return;
  // Equal limits, as in the defaults, give a fixed size.
  model->SetLocalScale(eng::Vec3(scaleMin + eng::Random::value() * (scaleMax - scaleMin)));
  if (randomRotate) {
    model->SetRotation(eng::EulerToQuat({0, eng::Random::value() * 360, 0}));
  } else if (pointOwner) {
    model->SetRotation(decoPieces::Facing(pointOwner->object()->forward()));
  }
}
