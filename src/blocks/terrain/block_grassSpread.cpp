/*
 * Fills a patch by copying randomly picked templates around grassOrigin, then hides the templates
 * themselves.
 */
#include "blocks/terrain/block_grassSpread.h"

#include <cmath>

#include "blocks/terrain/decoPieces.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"

void block_grassSpread::Start() {
  grassOrigin = object()->FindChild("grassOrigin");
  if (!grassOrigin) return;
  // Taken before any copy is made: the copies also become children of grassOrigin, and a later
  // reading would pick them as templates and hide them at the end.
  assets = grassOrigin->children();
  const eng::Vec3 origin = grassOrigin->position();
  for (int n = 0; n < createCount && !assets.empty(); ++n) {
    const eng::Object* asset = assets[eng::Random::Range(0, static_cast<int>(assets.size()))];
    const float rx = minRange + eng::Random::value() * (maxRange - minRange);
    const float rz = minRange + eng::Random::value() * (maxRange - minRange);
    const float a = eng::Random::value() * 2 * 3.14159265f;
    eng::Object* copy = eng::Instantiate(*asset, grassOrigin);
    // The two axes use separate radii, so at the defaults a copy lands within 0.35 of the origin.
    copy->SetPosition(origin + eng::kRight * rx * std::sin(a) + eng::kForward * rz * std::cos(a));
    copy->SetLocalScale(eng::Vec3(minSize + eng::Random::value() * (maxSize - minSize)));
    decoPieces::TurnAboutWorldUp(copy, eng::Random::value() * 360);
    // A single t serves all three axes, so the tilt lies on the straight line between the two
    // limits.
    const float t = eng::Random::value();
    copy->SetRotation(
        eng::EulerToQuat(randomRotate_min + (randomRotate_max - randomRotate_min) * t) *
        copy->rotation());
  }
  for (eng::Object* asset : assets) asset->SetActive(false);
}
