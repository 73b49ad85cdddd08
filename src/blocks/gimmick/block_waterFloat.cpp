/*
 * Casts a ray down from the plate to fit the shadow's reach to the ground, once at the start and
 * then on each frame while isShadowMove is set.
 */
#include "blocks/gimmick/block_waterFloat.h"

#include "blocks/gimmick/shadowProjector.h"
#include "engine/core/object.h"

void block_waterFloat::Start() {
  if (eng::Object* projector = object()->FindChild("shadowProjector")) {
    shadowProjector = projector->GetComponent<::shadowProjector>();
  }
  isShadowMove = true;
  ShadowUpdate();
  isShadowMove = false;
  StartRoutine(CT_Shadow());
}

void block_waterFloat::ShadowUpdate() {
  ray = {object()->position(), {0, -1, 0}};
  if (eng::Physics::Raycast(ray.origin, ray.direction, kShadowRayLength, hit)) {
    range = hit.distance;
  }
  // Ground 1.2 below gives a far plane of 2.0. If the ray hits nothing, the last range stays in
  // use.
  if (shadowProjector) shadowProjector->farClipPlane = range + 0.8f;
}

eng::Routine block_waterFloat::CT_Shadow() {
  for (;;) {
    if (isShadowMove) ShadowUpdate();
    co_await eng::NextFrame();
  }
}
