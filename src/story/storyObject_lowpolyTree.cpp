/*
 * Drops the tree onto the first thing straight below; without a hit it keeps its height.
 */
#include "story/storyObject_lowpolyTree.h"

#include "engine/core/object.h"
#include "engine/platform/random.h"

void storyObject_lowpolyTree::Start() {
  eng::Object* o = object();
  if (eng::Physics::Raycast(o->position(), -eng::kUp, kRayLength, hit)) o->SetPosition(hit.point);
  // 0 gives 1.0, 0.5 gives 1.3.
  const float scale = (eng::Random::value() - 0.5f) * 0.6f + 1.3f;
  o->SetLocalScale(eng::Vec3(scale));
  o->SetEulerAngles({0, eng::Random::Range(0.0f, 360.0f), 0});
}
