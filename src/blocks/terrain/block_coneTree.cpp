/*
 * Copies the template cone once per tier, placing, turning, shrinking, tilting and painting each
 * copy, then hides the template. Without a template nothing is built.
 */
#include "blocks/terrain/block_coneTree.h"

#include "blocks/terrain/decoPieces.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"

void block_coneTree::Start() {
  BaseStart();
  canPass = false;
  if (!asset_coneObject) return;
  const eng::Vec3 base = asset_coneObject->position();
  const eng::Vec3 up = object()->up();
  for (int i = 0; i < treeSize; ++i) {
    // Gaps narrow with height when the rate is positive: coneDistance 1 and coneDistanceRate 0.1
    // lift the tiers by 0, 0.9 and 1.6.
    const float lift = static_cast<float>(i) * coneDistance * (1 - coneDistanceRate * i);
    eng::Object* cone = eng::Instantiate(*asset_coneObject, object());
    cone->SetPosition(base + up * lift);
    cone->SetRotation(asset_coneObject->rotation());
    decoPieces::TurnAboutWorldUp(cone, static_cast<float>(eng::Random::Range(0, 360)));
    cone->SetLocalScale(asset_coneObject->localScale() * (1 - scaleRate * i));
    // A random value of 0 tilts by -randomRotateAngleValue, 0.5 not at all.
    const float tiltX = randomRotateAngleValue * (eng::Random::value() - 0.5f) * 2;
    const float tiltZ = randomRotateAngleValue * (eng::Random::value() - 0.5f) * 2;
    // Multiplying from the left tilts about the world axes, whatever turn the cone already has.
    cone->SetRotation(glm::angleAxis(glm::radians(tiltX), eng::kRight) *
                      glm::angleAxis(glm::radians(tiltZ), eng::kForward) * cone->rotation());
    decoPieces::PaintAll(
        cone, decoPieces::Gradient(coneColorGradation_bottom, coneColorGradation_center,
                                   coneColorGradation_top, static_cast<float>(i) / treeSize));
  }
  asset_coneObject->SetActive(false);
}
