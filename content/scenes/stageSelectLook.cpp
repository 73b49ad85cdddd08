/*
 * Derives the stage select's world colours by blending tones of a world's terrain palette, so a
 * palette change carries over to them.
 */
#include "stageSelectLook.h"

#include "templates/block/terrain/terrainPalette.h"

namespace selectLook {

namespace {

// Blends from a at t = 0 to b at t = 1. Alpha is always 1, whatever the inputs hold.
eng::Color Mix(const eng::Color& a, const eng::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

eng::Color WorldButton(int world) {
  const terrainPalette& p = terrainPalette::Of(world);
  return Mix(p.gradationBottom, p.shadowTop, 0.4f);
}

eng::Color PlanetLow(int world) {
  const terrainPalette& p = terrainPalette::Of(world);
  return Mix(p.earth, p.gradationBottom, 0.35f);
}

eng::Color PlanetHigh(int world) {
  const terrainPalette& p = terrainPalette::Of(world);
  return p.gradationTop;
}

eng::Color IconSky(int world) {
  const terrainPalette& p = terrainPalette::Of(world);
  return Mix(p.gradationTop, eng::Color(0.78f, 0.88f, 1.0f), 0.65f);
}

}  // namespace selectLook
